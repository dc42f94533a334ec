#include "core/double_vintrel.h"

#include "core/NumberFormat.h"
#include "core/Truncate.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The largest exponent a value keeps: the largest multiple of 3 in 32 bits. Beyond it a value is
// infinite, so exponent sums never wrap around.
constexpr int64_t kMaxZeroCount = 2147483646;

// Powers of ten as single-precision values, the alignment factor the game's sums are built on.
constexpr float kFloatPow10[39] = {
    1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,  1e9f,  1e10f, 1e11f, 1e12f,
    1e13f, 1e14f, 1e15f, 1e16f, 1e17f, 1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f,
    1e26f, 1e27f, 1e28f, 1e29f, 1e30f, 1e31f, 1e32f, 1e33f, 1e34f, 1e35f, 1e36f, 1e37f, 1e38f,
};

// Exact powers of ten as doubles, for alignments the single-precision factor cannot hold.
constexpr double kDoublePow10[309] = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,
    1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,
    1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,  1e43,  1e44,
    1e45,  1e46,  1e47,  1e48,  1e49,  1e50,  1e51,  1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,
    1e60,  1e61,  1e62,  1e63,  1e64,  1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,
    1e75,  1e76,  1e77,  1e78,  1e79,  1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,
    1e90,  1e91,  1e92,  1e93,  1e94,  1e95,  1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103, 1e104,
    1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119,
    1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129, 1e130, 1e131, 1e132, 1e133, 1e134,
    1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149,
    1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164,
    1e165, 1e166, 1e167, 1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179,
    1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191, 1e192, 1e193, 1e194,
    1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209,
    1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223, 1e224,
    1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254,
    1e255, 1e256, 1e257, 1e258, 1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269,
    1e270, 1e271, 1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284,
    1e285, 1e286, 1e287, 1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299,
    1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
};

inline double alignmentFactor(int64_t d) {
    if (d < 39) return static_cast<double>(kFloatPow10[d]);
    if (d < 309) return kDoublePow10[d];
    return kInf;
}

float singlePow10(int64_t e) {
    if (e >= 0) return e < 39 ? kFloatPow10[e] : std::numeric_limits<float>::infinity();
    if (e < -50) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(e)));
}

inline double_vintrel raw(double v, int32_t zc) {
    double_vintrel r;
    r._Value = v;
    r._ZeroCount = zc;
    return r;
}

// Normalizes (v, zc) with an exponent that may have left the 32-bit range on the way.
inline double_vintrel settle(double v, int64_t zc) {
    // Already in shape: normalization would change nothing.
    if (zc == 0 ? v <= 1e9 : (zc > 0 && zc <= kMaxZeroCount && zc % 3 == 0 && v >= 1 && v <= 1e9))
        return raw(v, static_cast<int32_t>(zc));
    if (zc > INT32_MAX) {
        if (v > 0) return raw(kInf, static_cast<int32_t>(kMaxZeroCount));
        if (v < 0) return raw(-kInf, 0);
        if (v == 0) return raw(v, 0);
        return raw(v, static_cast<int32_t>(kMaxZeroCount)); // NaN stays NaN
    }
    if (zc < INT32_MIN) zc = INT32_MIN; // the divisions take any finite mantissa to zero anyway
    double_vintrel r = raw(v, static_cast<int32_t>(zc));
    r.normalized(false);
    return r;
}

int32_t clampToInt32(int64_t x) {
    if (x > INT32_MAX) return INT32_MAX;
    if (x < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(x);
}

// From where a mantissa rounds to a whole number of k + 1 digits (k = 0: to a non-zero one),
// judged on its 15-digit text as the grouped text does: just below 0.5, 9.5, 99.5, ...
// A test checks these against the formatter.
constexpr double kRoundsToDigits[13] = {
    0x1.ffffffffffff7p-2,  0x1.2fffffffffffep+3,  0x1.8dffffffffffdp+6,  0x1.f3bfffffffffcp+9,
    0x1.387bffffffffep+13, 0x1.869f7fffffffdp+16, 0x1.e847efffffffcp+19, 0x1.312cfeffffffep+23,
    0x1.7d783fdfffffdp+26, 0x1.dcd64ffbffffcp+29, 0x1.2a05f1ffbfffep+33, 0x1.74876e7ff7ffdp+36,
    0x1.d1a94a1ffeffcp+39,
};

// floor(log10(2^e)) for e in 0..39.
constexpr int kLog10Pow2[40] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4,  4,  4,  5,  5,  5,
                                6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 11, 11, 11};

// Length of the grouped whole-number text of v ("-1,234,568" has 10); -1 when not finite.
inline int64_t groupedLength(double v) {
    const double a = std::fabs(v);
    if (a < 1e12) {
        int n = 1;
        if (a >= 1) {
            const int e2 = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;
            const int m = kLog10Pow2[e2];
            n = m + 1 + (a >= kRoundsToDigits[m + 1] ? 1 : 0);
        }
        return (v < 0 && a >= kRoundsToDigits[0] ? 1 : 0) + n + (n - 1) / 3;
    }
    if (!std::isfinite(v)) return -1;
    return static_cast<int64_t>(NumberFormat::n0(v).size());
}

inline int64_t groupCount(const double_vintrel& x) {
    const int64_t len = groupedLength(x._Value);
    if (len < 0) return INT32_MAX; // an infinite or NaN mantissa outweighs every finite value
    return (len + x._ZeroCount) / 3;
}

// Brings a and b to their smaller exponent and combines the mantissas.
template <class Op> inline double_vintrel aligned(const double_vintrel& a, const double_vintrel& b, Op op) {
    double av = a._Value, bv = b._Value;
    int64_t zc = a._ZeroCount;
    const int64_t d = static_cast<int64_t>(a._ZeroCount) - b._ZeroCount;
    if (d > 0) {
        av *= alignmentFactor(d);
        zc = b._ZeroCount;
    } else if (d < 0) {
        bv *= alignmentFactor(-d);
    }
    return settle(op(av, bv), zc);
}

// A value of the usual shape: finite, no negative exponent, a mantissa of at least 1 above
// exponent 0, and not of a size only a negative amount at exponent 0 reaches.
inline bool usualShape(const double_vintrel& x) {
    const double a = std::fabs(x._Value);
    return a < 1e90 && x._ZeroCount >= 0 && (x._ZeroCount == 0 || a >= 1);
}

// The sign of a - b as the subtraction gives it. For values of the usual shape, operands more
// than eleven groups apart differ by a factor beyond 10^28, so the aligned difference has the
// same sign as the subtraction's result, and normalization never changes a sign.
inline double differenceSign(const double_vintrel& a, const double_vintrel& b) {
    if (usualShape(a) && usualShape(b)) {
        const int64_t d = static_cast<int64_t>(a._ZeroCount) - b._ZeroCount;
        if (d == 0) return a._Value - b._Value;
        if (d > 0) return a._Value * alignmentFactor(d) - b._Value;
        return a._Value - b._Value * alignmentFactor(-d);
    }
    return (a - b)._Value;
}

constexpr uint64_t kPow10u[20] = {1ull,
                                  10ull,
                                  100ull,
                                  1000ull,
                                  10000ull,
                                  100000ull,
                                  1000000ull,
                                  10000000ull,
                                  100000000ull,
                                  1000000000ull,
                                  10000000000ull,
                                  100000000000ull,
                                  1000000000000ull,
                                  10000000000000ull,
                                  100000000000000ull,
                                  1000000000000000ull,
                                  10000000000000000ull,
                                  100000000000000000ull,
                                  1000000000000000000ull,
                                  10000000000000000000ull};

inline int digitCount(uint64_t u) {
    int n = 1;
    while (n < 20 && u >= kPow10u[n])
        ++n;
    return n;
}

// Rounds a (zero or above) to a whole number, halves away from zero, straight from the double;
// false when a is too large or lies so close to a half that its 15-digit text needs a look.
// An exact half (2.5) reads the same in 15 digits and needs none.
inline bool fastWhole(double a, uint64_t& r) {
    if (!(a < 1e13)) return false;
    const uint64_t t = static_cast<uint64_t>(a);
    const double frac = a - static_cast<double>(t); // exact
    if (frac == 0.5) {
        r = t + 1;
        return true;
    }
    if (std::fabs(frac - 0.5) <= a * 2e-14) return false;
    r = frac > 0.5 ? t + 1 : t;
    return true;
}

// Writes the digits of u (no sign) to out, returns their count.
inline int writeDigits(uint64_t u, char* out) {
    const int n = digitCount(u);
    for (int i = n - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + u % 10);
        u /= 10;
    }
    return n;
}

// The suffix table as fixed character cells, built by the compiler.
struct Suffix {
    char text[8]; // padded with zeros, so a fixed 8-byte copy moves it
    unsigned char size;
};
constexpr std::array<Suffix, double_vintrel::digitStringCount> buildSuffixes() {
    std::array<Suffix, double_vintrel::digitStringCount> t{};
    const char marks[] = "!@#$%^&*()-=";
    size_t i = 1;
    auto put = [&](std::initializer_list<char> cs) {
        unsigned char n = 0;
        for (char c : cs)
            t[i].text[n++] = c;
        t[i].size = n;
        ++i;
    };
    for (char c = 'a'; c <= 'z'; ++c)
        put({c});
    for (char c = 'a'; c <= 'z'; ++c)
        put({c, c});
    for (char c = 'a'; c <= 'z'; ++c)
        put({c, c, c});
    for (int m = 0; m < 12; ++m)
        for (char c = 'a'; c <= 'z'; ++c)
            put({c, c, marks[m]});
    for (char cap = 'A'; cap <= 'Z'; ++cap)
        for (char c = 'a'; c <= 'z'; ++c)
            put({c, c, cap});
    for (char cap = 'A'; cap <= 'Z'; ++cap)
        for (char c = 'a'; c <= 'z'; ++c)
            put({c, c, cap, cap});
    return t;
}
constexpr std::array<Suffix, double_vintrel::digitStringCount> kSuffixes = buildSuffixes();
static_assert(kSuffixes[1742].size == 4 && kSuffixes[1742].text[0] == 'z' && kSuffixes[1742].text[3] == 'Z');

} // namespace

double_vintrel::double_vintrel(double x) : _Value(x), _ZeroCount(0) {
    if (!(x <= 1e9)) normalized(false);
}

double_vintrel double_vintrel::make(double value, int32_t zeroCount) {
    return settle(value, zeroCount);
}

void double_vintrel::normalized(bool) {
    // Pass guard: at most 90 passes per call. A finite mantissa needs about 35; the guard only
    // stops a runaway and is local, so values on other threads never share it.
    int32_t limitRecursive = 90;
    double v = _Value;
    int64_t zc = _ZeroCount;
    bool firstPass = true;
    for (;;) {
        if (v > DBL_MAX) break; // positive infinity keeps its exponent
        if (!firstPass && --limitRecursive < 1) {
            _Value = v;
            _ZeroCount = clampToInt32(zc);
            DebugPrint();
            return;
        }
        firstPass = false;
        if (zc < 0) {
            // One division per unit, as the rounding of the result depends on it. Zero, infinity
            // and NaN no longer change, so the count stops there.
            for (int64_t k = -zc; k > 0 && v != 0 && std::isfinite(v); --k)
                v /= 10;
            zc = 0;
        }
        while (v < 1 && zc > 0) {
            if (v == 0 || v == -kInf) { // fixed points of the multiplication
                zc = 0;
                break;
            }
            v *= 10;
            --zc;
        }
        bool repeat = false;
        if (v > 1e9) {
            v /= 1e9;
            zc += 9;
            repeat = true;
            if (zc > kMaxZeroCount) {
                v = kInf;
                zc = kMaxZeroCount;
                break;
            }
        }
        while (zc % 3 != 0) {
            --zc;
            v *= 10;
        }
        if (!repeat) break;
    }
    _Value = v;
    _ZeroCount = static_cast<int32_t>(zc);
}

int32_t double_vintrel::GetZeroCount() const {
    return clampToInt32(groupCount(*this));
}

int32_t double_vintrel::ZeroDifference(const double_vintrel& a, const double_vintrel& b) {
    const int64_t d = groupCount(a) - groupCount(b);
    return clampToInt32(d < 0 ? -d : d);
}

double_vintrel double_vintrel::Floor() {
    _Value = std::round(_Value);
    return *this;
}

double_vintrel double_vintrel::Round() {
    if (_ZeroCount <= 2) {
        const float f = static_cast<float>(_Value);
        _Value = static_cast<double>(std::nearbyint(f));
    }
    return *this;
}

int32_t double_vintrel::ToInt() const {
    const int32_t whole = Truncate::toInt32(_Value);
    const float product = static_cast<float>(whole) * singlePow10(_ZeroCount);
    return Truncate::toInt32(static_cast<double>(product));
}

const std::array<std::string, double_vintrel::digitStringCount>& double_vintrel::getDigitString() {
    static const std::array<std::string, digitStringCount> table = [] {
        std::array<std::string, digitStringCount> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i].assign(kSuffixes[i].text, kSuffixes[i].size);
        return t;
    }();
    return table;
}

namespace {

// The stored "NumberNotation" as it is now. The player may switch it at any time, so every text
// asks; the answer is looked up again whenever the settings (or the running game) changed.
int storedNotation() {
    struct Answer {
        const platform::Runtime* runtime = nullptr;
        uint64_t generation = UINT64_MAX;
        int value = 0;
    };
    thread_local Answer last;
    const platform::Runtime* runtime = platform::Runtime::current();
    const uint64_t generation = platform::Settings::generation();
    if (runtime != last.runtime || generation != last.generation)
        last = {runtime, generation, platform::Settings::getInt("NumberNotation", 0)};
    return last.value;
}

// print() of a value of zero or above, written after `prefix` characters already in out.
std::string printMagnitude(double a, int32_t zc, bool negative) {
    char buf[64];
    int pos = 0;
    if (negative) buf[pos++] = '-';
    char s[32];
    int len;
    std::string slow;
    const char* digits = s;
    uint64_t whole;
    if (fastWhole(a, whole)) {
        len = writeDigits(whole, s);
    } else {
        slow = NumberFormat::wholeDigits(a);
        digits = slow.data();
        len = static_cast<int>(slow.size());
    }
    const int64_t d = len + static_cast<int64_t>(zc);
    const int64_t g = d >= 0 ? (d + 2) / 3 : -((-d) / 3);
    const int64_t rem = d % 3;
    if (g < 2) {
        if (len == 1 && digits[0] == '0') return "0"; // no sign on a value that shows as zero
        std::string out(buf, static_cast<size_t>(pos));
        out.reserve(static_cast<size_t>(pos + len + len / 3));
        for (int i = 0; i < len; ++i) {
            if (i > 0 && (len - i) % 3 == 0) out.push_back(',');
            out.push_back(digits[i]);
        }
        return out;
    }
    const int notation = storedNotation();
    uint64_t hundredths;
    if (a < 100 && fastWhole(a * 100, hundredths)) {
        pos += writeDigits(hundredths / 100, buf + pos);
        buf[pos++] = '.';
        buf[pos++] = static_cast<char>('0' + (hundredths / 10) % 10);
        buf[pos++] = static_cast<char>('0' + hundredths % 10);
    } else if (a < 100) {
        const std::string head = NumberFormat::n2(a);
        std::memcpy(buf + pos, head.data(), head.size());
        pos += static_cast<int>(head.size());
    } else if (rem >= 1 && a > 100) {
        buf[pos] = digits[0];
        if (rem == 1) {
            buf[pos + 1] = '.';
            buf[pos + 2] = digits[1];
        } else {
            buf[pos + 1] = digits[1];
            buf[pos + 2] = '.';
        }
        buf[pos + 3] = digits[2];
        pos += 4;
    } else {
        std::memcpy(buf + pos, digits, 3);
        pos += 3;
    }
    if (notation == 1) {
        buf[pos++] = 'e';
        const int64_t e = 3 * g - 3;
        if (e < 0) buf[pos++] = '-';
        pos += writeDigits(static_cast<uint64_t>(e < 0 ? -e : e), buf + pos);
        return std::string(buf, static_cast<size_t>(pos));
    }
    if (g > double_vintrel::digitStringCount) return negative ? "-A Lot!" : "A Lot!";
    const Suffix& suffix = kSuffixes[static_cast<size_t>(g - 1)];
    std::memcpy(buf + pos, suffix.text, sizeof suffix.text);
    pos += suffix.size;
    return std::string(buf, static_cast<size_t>(pos));
}

} // namespace

std::string double_vintrel::print() const {
    const double v = _Value;
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "A Lot!" : "-A Lot!";
    // A negative value holds its whole amount in the mantissa: shown as its magnitude with a sign.
    return v < 0 ? printMagnitude(-v, _ZeroCount, true) : printMagnitude(v, _ZeroCount, false);
}

std::string double_vintrel::printThousand() const {
    if (_Value < 1e6 && _ZeroCount <= 0) return NumberFormat::doubleText(_Value);
    return print();
}

void double_vintrel::DebugPrint() const {
    platform::Log::info("Value = " + NumberFormat::doubleText(_Value) +
                        "  || _Zero = " + std::to_string(_ZeroCount));
}

double_vintrel operator+(const double_vintrel& a, const double_vintrel& b) {
    const int64_t ga = groupCount(a), gb = groupCount(b);
    const int64_t diff = ga > gb ? ga - gb : gb - ga;
    if (diff > 8) return ga > gb ? a : b;
    return aligned(a, b, [](double x, double y) { return x + y; });
}

double_vintrel operator-(const double_vintrel& a, const double_vintrel& b) {
    const int64_t ga = groupCount(a), gb = groupCount(b);
    const int64_t diff = ga > gb ? ga - gb : gb - ga;
    if (diff < 12) return aligned(a, b, [](double x, double y) { return x - y; });
    if (ga > gb) return a;
    return settle(-b._Value, b._ZeroCount);
}

double_vintrel operator*(const double_vintrel& a, const double_vintrel& b) {
    return settle(a._Value * b._Value, static_cast<int64_t>(a._ZeroCount) + b._ZeroCount);
}

double_vintrel operator/(const double_vintrel& a, const double_vintrel& b) {
    return settle(a._Value / b._Value, static_cast<int64_t>(a._ZeroCount) - b._ZeroCount);
}

double_vintrel operator*(const double_vintrel& a, int32_t n) {
    return settle(a._Value * static_cast<double>(n), a._ZeroCount);
}

double_vintrel operator^(const double_vintrel& a, int32_t n) {
    if (a._Value <= static_cast<double>(FLT_MAX)) {
        const float base = static_cast<float>(a._Value);
        const float power = static_cast<float>(
            std::pow(static_cast<double>(base), static_cast<double>(static_cast<float>(n))));
        const double_vintrel r =
            settle(static_cast<double>(power), static_cast<int64_t>(a._ZeroCount) * static_cast<int64_t>(n));
        if (r._Value < DBL_MAX) return r;
    }
    if (n < 2) return a;
    double_vintrel r = settle(a._Value * a._Value, 2 * static_cast<int64_t>(a._ZeroCount));
    for (int64_t left = static_cast<int64_t>(n) - 2; left > 0; --left) {
        if (r._Value == kInf && a._Value > 0) {
            // Infinity times a positive mantissa stays infinity: only the exponent still moves.
            return settle(kInf, r._ZeroCount + left * static_cast<int64_t>(a._ZeroCount));
        }
        const double_vintrel next =
            settle(r._Value * a._Value, static_cast<int64_t>(r._ZeroCount) + a._ZeroCount);
        const bool same = (next._Value == r._Value || (std::isnan(next._Value) && std::isnan(r._Value))) &&
                          next._ZeroCount == r._ZeroCount;
        r = next;
        if (same && !std::isfinite(r._Value)) break; // a fixed point: the rest changes nothing
    }
    return r;
}

bool operator<(const double_vintrel& a, const double_vintrel& b) {
    return differenceSign(a, b) < 0;
}
bool operator>(const double_vintrel& a, const double_vintrel& b) {
    return differenceSign(a, b) > 0;
}
bool operator<=(const double_vintrel& a, const double_vintrel& b) {
    return differenceSign(a, b) <= 0;
}
bool operator>=(const double_vintrel& a, const double_vintrel& b) {
    return differenceSign(a, b) >= 0;
}

double_vintrel& double_vintrel::operator+=(const double_vintrel& b) {
    return *this = *this + b;
}
double_vintrel& double_vintrel::operator-=(const double_vintrel& b) {
    return *this = *this - b;
}
double_vintrel& double_vintrel::operator*=(const double_vintrel& b) {
    return *this = *this * b;
}
double_vintrel& double_vintrel::operator*=(int32_t n) {
    return *this = *this * n;
}
double_vintrel& double_vintrel::operator/=(const double_vintrel& b) {
    return *this = *this / b;
}
