#pragma once
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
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

double_vintrel operator*(const double_vintrel& a, const double_vintrel& b);
double_vintrel operator/(const double_vintrel& a, const double_vintrel& b);
double_vintrel operator*(const double_vintrel& a, int32_t n);
double_vintrel operator^(const double_vintrel& a, int32_t n);

// The hot paths (sums and comparisons run all the time: gold against costs, damage against hit
// points) are inline; double_vintrel.cpp holds the full rules and explains the shortcuts.
namespace double_vintrel_detail {

// Alignment factor 10^d of sums and differences: the single-precision power of ten widened to
// double while it is finite (the game's sums are built on it), the exact double power from 10^39.
inline constexpr double alignFactor[309] = {
    double(1e0f),  double(1e1f),  double(1e2f),  double(1e3f),  double(1e4f),  double(1e5f),  double(1e6f),
    double(1e7f),  double(1e8f),  double(1e9f),  double(1e10f), double(1e11f), double(1e12f), double(1e13f),
    double(1e14f), double(1e15f), double(1e16f), double(1e17f), double(1e18f), double(1e19f), double(1e20f),
    double(1e21f), double(1e22f), double(1e23f), double(1e24f), double(1e25f), double(1e26f), double(1e27f),
    double(1e28f), double(1e29f), double(1e30f), double(1e31f), double(1e32f), double(1e33f), double(1e34f),
    double(1e35f), double(1e36f), double(1e37f), double(1e38f), 1e39,          1e40,          1e41,
    1e42,          1e43,          1e44,          1e45,          1e46,          1e47,          1e48,
    1e49,          1e50,          1e51,          1e52,          1e53,          1e54,          1e55,
    1e56,          1e57,          1e58,          1e59,          1e60,          1e61,          1e62,
    1e63,          1e64,          1e65,          1e66,          1e67,          1e68,          1e69,
    1e70,          1e71,          1e72,          1e73,          1e74,          1e75,          1e76,
    1e77,          1e78,          1e79,          1e80,          1e81,          1e82,          1e83,
    1e84,          1e85,          1e86,          1e87,          1e88,          1e89,          1e90,
    1e91,          1e92,          1e93,          1e94,          1e95,          1e96,          1e97,
    1e98,          1e99,          1e100,         1e101,         1e102,         1e103,         1e104,
    1e105,         1e106,         1e107,         1e108,         1e109,         1e110,         1e111,
    1e112,         1e113,         1e114,         1e115,         1e116,         1e117,         1e118,
    1e119,         1e120,         1e121,         1e122,         1e123,         1e124,         1e125,
    1e126,         1e127,         1e128,         1e129,         1e130,         1e131,         1e132,
    1e133,         1e134,         1e135,         1e136,         1e137,         1e138,         1e139,
    1e140,         1e141,         1e142,         1e143,         1e144,         1e145,         1e146,
    1e147,         1e148,         1e149,         1e150,         1e151,         1e152,         1e153,
    1e154,         1e155,         1e156,         1e157,         1e158,         1e159,         1e160,
    1e161,         1e162,         1e163,         1e164,         1e165,         1e166,         1e167,
    1e168,         1e169,         1e170,         1e171,         1e172,         1e173,         1e174,
    1e175,         1e176,         1e177,         1e178,         1e179,         1e180,         1e181,
    1e182,         1e183,         1e184,         1e185,         1e186,         1e187,         1e188,
    1e189,         1e190,         1e191,         1e192,         1e193,         1e194,         1e195,
    1e196,         1e197,         1e198,         1e199,         1e200,         1e201,         1e202,
    1e203,         1e204,         1e205,         1e206,         1e207,         1e208,         1e209,
    1e210,         1e211,         1e212,         1e213,         1e214,         1e215,         1e216,
    1e217,         1e218,         1e219,         1e220,         1e221,         1e222,         1e223,
    1e224,         1e225,         1e226,         1e227,         1e228,         1e229,         1e230,
    1e231,         1e232,         1e233,         1e234,         1e235,         1e236,         1e237,
    1e238,         1e239,         1e240,         1e241,         1e242,         1e243,         1e244,
    1e245,         1e246,         1e247,         1e248,         1e249,         1e250,         1e251,
    1e252,         1e253,         1e254,         1e255,         1e256,         1e257,         1e258,
    1e259,         1e260,         1e261,         1e262,         1e263,         1e264,         1e265,
    1e266,         1e267,         1e268,         1e269,         1e270,         1e271,         1e272,
    1e273,         1e274,         1e275,         1e276,         1e277,         1e278,         1e279,
    1e280,         1e281,         1e282,         1e283,         1e284,         1e285,         1e286,
    1e287,         1e288,         1e289,         1e290,         1e291,         1e292,         1e293,
    1e294,         1e295,         1e296,         1e297,         1e298,         1e299,         1e300,
    1e301,         1e302,         1e303,         1e304,         1e305,         1e306,         1e307,
    1e308};
inline double alignmentFactor(int64_t d) {
    return d < 309 ? alignFactor[d] : std::numeric_limits<double>::infinity();
}

// From where a mantissa rounds to a whole number of k + 1 digits (k = 0: to a non-zero one),
// judged on its 15-digit text as the grouped text does: just below 0.5, 9.5, 99.5, ...
inline constexpr double roundsToDigits[13] = {
    0x1.ffffffffffff7p-2,  0x1.2fffffffffffep+3,  0x1.8dffffffffffdp+6,  0x1.f3bfffffffffcp+9,
    0x1.387bffffffffep+13, 0x1.869f7fffffffdp+16, 0x1.e847efffffffcp+19, 0x1.312cfeffffffep+23,
    0x1.7d783fdfffffdp+26, 0x1.dcd64ffbffffcp+29, 0x1.2a05f1ffbfffep+33, 0x1.74876e7ff7ffdp+36,
    0x1.d1a94a1ffeffcp+39,
};
// floor(log10(2^e)) for e in 0..39.
inline constexpr int8_t log10Pow2[40] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4,  4,  4,  5,  5,  5,
                                         6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 11, 11, 11};

// The group count, read off the magnitude for mantissas below 1e12 (the digit count of the rounded
// mantissa and its separators) without writing any text.
[[gnu::cold]] int64_t groupCountSlow(double_vintrel x);
inline int64_t groupCount(const double_vintrel& x) {
    const double v = x._Value;
    const double a = v < 0 ? -v : v;
    if (!(a < 1e12)) return groupCountSlow(x);
    int n = 1;
    if (a >= 1) {
        const int e2 = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;
        const int m = log10Pow2[e2];
        n = m + 1 + (a >= roundsToDigits[m + 1] ? 1 : 0);
    }
    const int len = (v < 0 && a >= roundsToDigits[0] ? 1 : 0) + n + (n - 1) / 3;
    return (len + static_cast<int64_t>(x._ZeroCount)) / 3;
}

// (v, zc) normalized; the exponent may be out of the 32-bit range on the way in.
double_vintrel settleSlow(double v, int64_t zc);
inline double_vintrel settle(double v, int64_t zc) {
    if (zc == 0 ? v <= 1e9 : (zc > 0 && zc <= 2147483646 && zc % 3 == 0 && v >= 1 && v <= 1e9)) {
        double_vintrel r; // already in shape: normalization would change nothing
        r._Value = v;
        r._ZeroCount = static_cast<int32_t>(zc);
        return r;
    }
    return settleSlow(v, zc);
}

// Both mantissas 1 to 1e9 and both exponents non-negative. A positive double's bits grow with its
// value, so one unsigned comparison per mantissa tests the range (negative values and NaN fall
// outside it).
inline bool unitPair(const double_vintrel& a, const double_vintrel& b) {
    constexpr uint64_t one = std::bit_cast<uint64_t>(1.0), span = std::bit_cast<uint64_t>(1e9) - one;
    const uint64_t ma = std::bit_cast<uint64_t>(a._Value) - one, mb = std::bit_cast<uint64_t>(b._Value) - one;
    return (ma > mb ? ma : mb) <= span && (a._ZeroCount | b._ZeroCount) >= 0;
}
// The exponents of such a pair are multiples of 3 (normalized values), and small enough that the
// divisions of settleNormal cannot pass the largest exponent: z * (1/3 mod 2^32) is z / 3 for the
// multiples of 3 in 0..INT32_MAX, and larger than a third of that range for every other pattern.
inline bool normalExponents(const double_vintrel& a, const double_vintrel& b) {
    constexpr uint32_t inverse3 = 0xAAAAAAABu, largest = (2147483646u - 54u) / 3u;
    const uint32_t qa = static_cast<uint32_t>(a._ZeroCount) * inverse3;
    const uint32_t qb = static_cast<uint32_t>(b._ZeroCount) * inverse3;
    return (qa > qb ? qa : qb) <= largest;
}
inline bool normalPair(const double_vintrel& a, const double_vintrel& b) {
    return unitPair(a, b) && normalExponents(a, b);
}
// The groups of a normalized mantissa's text beyond its exponent's (1 to 10 digits with their
// separators: 1-2 digits none, 3-4 one, 5-6 two, 7-9 three, 10 four). Each binade of 1 to 1e9 holds
// at most one of the four steps, so its entry says how many lie below it and where the one in it is.
struct GroupStep {
    uint64_t from; // bits of the step inside the binade (the mantissa is positive: bits order as values)
    int32_t below;
};
inline constexpr std::array<GroupStep, 30> binadeGroups = [] {
    std::array<GroupStep, 30> t{};
    const double steps[4] = {roundsToDigits[2], roundsToDigits[4], roundsToDigits[6], roundsToDigits[9]};
    for (int e = 0; e < 30; ++e) {
        const double low = static_cast<double>(uint64_t{1} << e), high = 2 * low;
        t[e] = {std::numeric_limits<uint64_t>::max(), 0};
        for (double step : steps) {
            if (step <= low) ++t[e].below;
            else if (step < high) t[e].from = std::bit_cast<uint64_t>(step);
        }
    }
    return t;
}();
inline int32_t mantissaGroups(double v) { // v from 1 to 1e9
    const uint64_t u = std::bit_cast<uint64_t>(v);
    const GroupStep& s = binadeGroups[(u >> 52) - 1023];
    return s.below + (u >= s.from);
}
// Three times the difference of the group counts of a normalized pair: the exponent distance d and
// the mantissas' groups, without dividing.
inline int64_t groupDistance3(const double_vintrel& a, const double_vintrel& b, int64_t d) {
    return d + 3 * (mantissaGroups(a._Value) - mantissaGroups(b._Value));
}
// settle of a positive finite mantissa of at most 1e57 at an exponent of a normal pair: the passes
// of normalization only divide by 1e9 (as settleSlow does for this shape).
inline double_vintrel settleNormal(double v, int64_t zc) {
    while (v > 1e9) {
        v /= 1e9;
        zc += 9;
    }
    double_vintrel r;
    r._Value = v;
    r._ZeroCount = static_cast<int32_t>(zc);
    return r;
}

// Operands whose exponents lie 1 to 24 units apart, the leader's mantissa too short to put it 9
// groups ahead whatever the other's: the sum is the aligned one, and no group count need be read.
// leadSpan[d] holds how far above the bits of 1 a leader's mantissa may lie at a lead of d (its
// groups at most (24 - d) / 3, and never above 1e9); none qualifies where d is no multiple of 3.
// A positive double's bits grow with its value, so each mantissa's range is one unsigned
// comparison (negative values and NaN fall outside it).
inline constexpr std::array<uint64_t, 25> leadSpan = [] {
    std::array<uint64_t, 25> t{};
    constexpr uint64_t one = std::bit_cast<uint64_t>(1.0);
    const double steps[4] = {roundsToDigits[2], roundsToDigits[4], roundsToDigits[6], roundsToDigits[9]};
    for (int d = 3; d <= 24; d += 3) {
        const int groups = (24 - d) / 3;
        t[d] = groups >= 4 ? std::bit_cast<uint64_t>(1e9) + 1 - one
                           : std::bit_cast<uint64_t>(steps[groups]) - one;
    }
    return t;
}();
// The other operand has a mantissa of 1 to 1e9 and an exponent of a normal pair, so the leader's
// exponent is the other's plus d (at most 2147483616), and the aligned sum, below 1e27, settles by
// at most three divisions.
inline bool shortLead(const double_vintrel& leader, const double_vintrel& other, uint32_t d) {
    constexpr uint64_t one = std::bit_cast<uint64_t>(1.0), span = std::bit_cast<uint64_t>(1e9) - one;
    constexpr uint32_t inverse3 = 0xAAAAAAABu, largest = (2147483646u - 54u) / 3u;
    return (std::bit_cast<uint64_t>(leader._Value) - one < leadSpan[d]) &
           (std::bit_cast<uint64_t>(other._Value) - one <= span) &
           (static_cast<uint32_t>(other._ZeroCount) * inverse3 <= largest);
}

// Zero (as a running total starts) plus a normalized value v: the group counts are 0 and v's, so
// v comes back as it is from 9 groups on, else aligned to exponent 0 and normalized again.
inline bool isZero(const double_vintrel& x) {
    return x._Value == 0 && x._ZeroCount == 0;
}
inline double_vintrel zeroPlus(const double_vintrel& v) {
    if (v._ZeroCount + 3 * mantissaGroups(v._Value) > 24) return v;
    return settleNormal(v._Value * alignFactor[v._ZeroCount], 0);
}

// Finite, no negative exponent, a mantissa of at least 1 above exponent 0, and below the sizes
// only a negative amount at exponent 0 reaches.
inline bool usualShape(double v, int32_t z) {
    return std::fabs(v) < 1e90 && z >= 0 && (z == 0 || v >= 1);
}

// The sign of a - b as the subtraction gives it.
[[gnu::cold]] double differenceSignSlow(double_vintrel a, double_vintrel b);
inline double differenceSign(const double_vintrel& a, const double_vintrel& b) {
    // One exponent (not negative): the aligned difference is the difference of the mantissas.
    if (a._ZeroCount == b._ZeroCount && a._ZeroCount >= 0) return a._Value - b._Value;
    const int64_t d = static_cast<int64_t>(a._ZeroCount) - b._ZeroCount;
    if (unitPair(a, b)) {
        // 12 or more units apart, the aligned larger side is at least 1e12 against at most 1e9
        // (whether or not the subtraction aligns at all, it keeps that sign).
        if (d > 0) return d < 12 ? a._Value * alignFactor[d] - b._Value : 1.0;
        return d > -12 ? a._Value - b._Value * alignFactor[-d] : -1.0;
    }
    if (usualShape(a._Value, a._ZeroCount) && usualShape(b._Value, b._ZeroCount)) {
        if (d >= 0 && d < 309) return a._Value * alignFactor[d] - b._Value;
        if (d < 0 && d > -309) return a._Value - b._Value * alignFactor[-d];
    }
    return differenceSignSlow(a, b);
}

// Differences of every shape the inline one leaves (double_vintrel.cpp).
[[gnu::cold]] double_vintrel subtractSlow(double_vintrel a, double_vintrel b);
// Sums of every shape the inline one leaves.
[[gnu::cold]] double_vintrel addSlow(double_vintrel a, double_vintrel b);

} // namespace double_vintrel_detail

// Always inline: sums run in the game's busiest loops, and past the compiler's size budget this
// would become a call.
[[gnu::always_inline]] inline double_vintrel operator+(const double_vintrel& a, const double_vintrel& b) {
    using namespace double_vintrel_detail;
    // The exponents' difference modulo 2^32: the true one for the exponents shortLead lets through.
    const uint32_t lead = static_cast<uint32_t>(a._ZeroCount) - static_cast<uint32_t>(b._ZeroCount);
    if (lead == 0) {
        if (normalPair(a, b)) return settleNormal(a._Value + b._Value, a._ZeroCount);
    } else {
        if (lead - 1 < 24) {
            if (shortLead(a, b, lead))
                return settleNormal(a._Value * alignFactor[lead] + b._Value, b._ZeroCount);
        } else if (-lead - 1 < 24) {
            if (shortLead(b, a, -lead))
                return settleNormal(a._Value + b._Value * alignFactor[-lead], a._ZeroCount);
        }
        if (normalPair(a, b)) {
            // More than 8 groups apart the larger operand is the sum: from 39 units apart always (the
            // mantissas' groups differ by at most 4), else as the group counts say.
            const int32_t d = a._ZeroCount - b._ZeroCount;
            if (d > 36) return a;
            if (d < -36) return b;
            const int64_t g3 = groupDistance3(a, b, d);
            if (g3 > 24) return a;
            if (g3 < -24) return b;
            // At most 36 units apart: the aligned sum is finite and at most 1e45, normalization only divides.
            if (d > 0) return settleNormal(a._Value * alignFactor[d] + b._Value, b._ZeroCount);
            return settleNormal(a._Value + b._Value * alignFactor[-d], a._ZeroCount);
        }
    }
    if (isZero(a) && normalPair(b, b)) return zeroPlus(b);
    if (isZero(b) && normalPair(a, a)) return zeroPlus(a);
    const double x = std::fabs(a._Value), y = std::fabs(b._Value);
    if (x < 1e12 && y < 1e12) {
        // Texts of such mantissas are 1 to 18 characters long: up to 7 exponent units apart the group
        // counts differ by at most 8 (the sum is aligned), from 44 units apart by 9 or more.
        const int64_t d = static_cast<int64_t>(a._ZeroCount) - b._ZeroCount;
        if (d == 0) return settle(a._Value + b._Value, a._ZeroCount);
        if (d >= 44) return a;
        if (d <= -44) return b;
        if (d >= -7 && d <= 7) {
            double av = a._Value, bv = b._Value;
            if (d > 0) av *= alignFactor[d];
            if (d < 0) bv *= alignFactor[-d];
            return settle(av + bv, d > 0 ? b._ZeroCount : a._ZeroCount);
        }
    }
    return addSlow(a, b);
}

inline double_vintrel operator-(const double_vintrel& a, const double_vintrel& b) {
    using namespace double_vintrel_detail;
    if (normalPair(a, b)) {
        // Fewer than 12 groups apart: the aligned difference, normalized; its exponents stay under 48
        // units apart. A result of at least 1 needs only the divisions. From 48 units apart the groups
        // differ by 12 or more whatever the mantissas: a is the difference.
        const int64_t d = static_cast<int64_t>(a._ZeroCount) - b._ZeroCount;
        if (d >= 48) return a;
        const int64_t g3 = groupDistance3(a, b, d);
        if (g3 < 36 && g3 > -36) {
            double av = a._Value, bv = b._Value;
            int32_t zc = a._ZeroCount;
            if (d > 0) {
                av *= alignFactor[d];
                zc = b._ZeroCount;
            } else if (d < 0) {
                bv *= alignFactor[-d];
            }
            const double v = av - bv;
            return v >= 1 ? settleNormal(v, zc) : settle(v, zc);
        }
        if (g3 > 0) return a;
    }
    return subtractSlow(a, b);
}

inline bool operator<(const double_vintrel& a, const double_vintrel& b) {
    return double_vintrel_detail::differenceSign(a, b) < 0;
}
inline bool operator>(const double_vintrel& a, const double_vintrel& b) {
    return double_vintrel_detail::differenceSign(a, b) > 0;
}
inline bool operator<=(const double_vintrel& a, const double_vintrel& b) {
    return double_vintrel_detail::differenceSign(a, b) <= 0;
}
inline bool operator>=(const double_vintrel& a, const double_vintrel& b) {
    return double_vintrel_detail::differenceSign(a, b) >= 0;
}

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
