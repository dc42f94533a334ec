#pragma once
#include <cstdint>
#include <string>

// The big number of every unbounded quantity: a double mantissa and a decimal exponent,
// normalized after every operation so the exponent is a non-negative multiple of three.
struct double_vintrel {
    double _Value = 0.0;
    int32_t _ZeroCount = 0;

    // Pass guard of normalization, shared by all values; never saved.
    static int32_t limitRecursive;

    double_vintrel() = default;
    double_vintrel(double x); // implicit on purpose: a plain double converts, normalized
    operator double() const { return _Value; } // drops the exponent, as the game does

    void normalized(bool fromRecursive);
    int32_t GetZeroCount() const;
    static int32_t ZeroDifference(const double_vintrel& a, const double_vintrel& b);
    double_vintrel Floor();
    double_vintrel Round();
    int32_t ToInt() const;
    std::string print() const;
    std::string printThousand() const;
    void DebugPrint() const;

    // Builds a value from its parts and normalizes it.
    static double_vintrel make(double value, int32_t zeroCount);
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
