#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

// The big number of every unbounded quantity: a double mantissa and a decimal exponent,
// normalized after every operation so the exponent is a non-negative multiple of three
// (a negative value keeps its whole value in the mantissa at exponent 0).
//
// Mind the precedence of ^ (power): it binds more loosely than comparisons and + - * /,
// so write (a ^ n) in parentheses inside larger expressions.
struct double_vintrel {
    double _Value = 0.0;
    int32_t _ZeroCount = 0;

    double_vintrel() = default;
    double_vintrel(double x);                  // implicit on purpose: a plain double converts, normalized
    operator double() const { return _Value; } // drops the exponent, as the game does

    // Normalizes in place; callers pass false (the flag marks the repeat passes).
    void normalized(bool fromRecursive);
    // Group count: (length of the grouped whole-number text of the mantissa + exponent) / 3.
    int32_t GetZeroCount() const;
    // Absolute difference of the group counts of a and b.
    static int32_t ZeroDifference(const double_vintrel& a, const double_vintrel& b);
    // Mantissa to its nearest whole number (halves away from zero); no normalization.
    double_vintrel Floor();
    // With an exponent of at most 2: mantissa rounded in single precision, halves to even.
    double_vintrel Round();
    // Whole part of the mantissa times 10^exponent in single precision, clamped to 32 bits.
    int32_t ToInt() const;
    // Display text: "999", "1.23a", "5.00c", "A Lot!" or, with scientific notation, "1.23e3";
    // the stored setting "NumberNotation" (1 = scientific) is read at every call.
    std::string print() const;
    // Plain digits below a million at exponent 0 ("123456"), else print().
    std::string printThousand() const;
    // Logs "Value = <mantissa>  || _Zero = <exponent>".
    void DebugPrint() const;

    // Builds a value from its parts and normalizes it.
    static double_vintrel make(double value, int32_t zeroCount);

    // The letter suffix of each group of three digits: index i names 10^(3i).
    static constexpr int32_t digitStringCount = 1743;
    static const std::array<std::string, digitStringCount>& getDigitString();

    double_vintrel& operator+=(const double_vintrel& b);
    double_vintrel& operator-=(const double_vintrel& b);
    double_vintrel& operator*=(const double_vintrel& b);
    double_vintrel& operator*=(int32_t n);
    double_vintrel& operator/=(const double_vintrel& b);
};

double_vintrel operator+(const double_vintrel& a, const double_vintrel& b);
double_vintrel operator-(const double_vintrel& a, const double_vintrel& b);
double_vintrel operator*(const double_vintrel& a, const double_vintrel& b);
double_vintrel operator/(const double_vintrel& a, const double_vintrel& b);
double_vintrel operator*(const double_vintrel& a, int32_t n);
double_vintrel operator^(const double_vintrel& a, int32_t n);
bool operator<(const double_vintrel& a, const double_vintrel& b);
bool operator>(const double_vintrel& a, const double_vintrel& b);
bool operator<=(const double_vintrel& a, const double_vintrel& b);
bool operator>=(const double_vintrel& a, const double_vintrel& b);

// Mixed forms with plain numbers: the number converts to a big number first, so `gold + 5`
// and `cost < 1.5f` mean the big-number operation (never the mantissa alone).
template <class T>
concept BigNumberScalar = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

#define DOUBLE_VINTREL_MIXED(op, result)                                                                     \
    template <BigNumberScalar T> result operator op(const double_vintrel& a, T b) {                          \
        return a op double_vintrel(static_cast<double>(b));                                                  \
    }                                                                                                        \
    template <BigNumberScalar T> result operator op(T a, const double_vintrel& b) {                          \
        return double_vintrel(static_cast<double>(a)) op b;                                                  \
    }
DOUBLE_VINTREL_MIXED(+, double_vintrel)
DOUBLE_VINTREL_MIXED(-, double_vintrel)
DOUBLE_VINTREL_MIXED(/, double_vintrel)
DOUBLE_VINTREL_MIXED(<, bool)
DOUBLE_VINTREL_MIXED(>, bool)
DOUBLE_VINTREL_MIXED(<=, bool)
DOUBLE_VINTREL_MIXED(>=, bool)
#undef DOUBLE_VINTREL_MIXED

// A 32-bit (or smaller) integer factor keeps the exponent; other numbers convert first.
template <BigNumberScalar T> double_vintrel operator*(const double_vintrel& a, T b) {
    if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int32_t) &&
                  (std::is_signed_v<T> || sizeof(T) < sizeof(int32_t)))
        return a * static_cast<int32_t>(b);
    else
        return a * double_vintrel(static_cast<double>(b));
}
template <BigNumberScalar T> double_vintrel operator*(T a, const double_vintrel& b) {
    return double_vintrel(static_cast<double>(a)) * b;
}
// The power takes a whole exponent only.
template <class T>
requires std::is_floating_point_v<T> double_vintrel operator^(const double_vintrel& a, T n) = delete;

// Big numbers have no equality: compare with <= and >=, or look at the fields.
bool operator==(const double_vintrel& a, const double_vintrel& b) = delete;
template <BigNumberScalar T> bool operator==(const double_vintrel& a, T b) = delete;
