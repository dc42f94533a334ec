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

using double_vintrel_detail::alignmentFactor;
using double_vintrel_detail::groupCount;
using double_vintrel_detail::settle;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The largest exponent a value keeps: the largest multiple of 3 in 32 bits. Beyond it a value is
// infinite, so exponent sums never wrap around.
constexpr int64_t kMaxZeroCount = 2147483646;

float singlePow10(int64_t e) {
    if (e >= 0)
        return e < 39 ? static_cast<float>(double_vintrel_detail::alignFactor[e])
                      : std::numeric_limits<float>::infinity();
    if (e < -50) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(e)));
}

// n rounded multiplications by 10 in a row, unrolled.
template <int n> [[gnu::always_inline]] inline double tenfoldSteps(double v) {
#pragma GCC unroll 256
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

inline double_vintrel raw(double v, int32_t zc) {
    double_vintrel r;
    r._Value = v;
    r._ZeroCount = zc;
    return r;
}

int32_t clampToInt32(int64_t x) {
    if (x > INT32_MAX) return INT32_MAX;
    if (x < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(x);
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

// Normalizes (v, zc) with an exponent that may have left the 32-bit range on the way.
double_vintrel double_vintrel_detail::settleSlow(double v, int64_t zc) {
    if (zc > INT32_MAX) {
        if (v > 0) return raw(kInf, static_cast<int32_t>(kMaxZeroCount));
        if (v < 0) return raw(-kInf, 0);
        if (v == 0) return raw(v, 0);
        return raw(v, static_cast<int32_t>(kMaxZeroCount)); // NaN stays NaN
    }
    if (zc < INT32_MIN) zc = INT32_MIN; // the divisions take any finite mantissa to zero anyway
    if (v < 0 && zc > 0) {
        // A negative amount moves its whole exponent into the mantissa (what normalization does
        // for it): one rounded multiplication by 10 per unit, as the rounding of the result depends
        // on each. Minus infinity no longer changes, so a long walk looks for it between runs of 256
        // steps; the last 255 or fewer run as set bits of the count, with no test in between (the
        // fewer instructions beside the multiplications, the further the processor can run ahead
        // into the work that follows while this chain of dependent steps drains).
        int64_t k = zc;
        for (; k >= 256; k -= 256) {
            v = tenfoldSteps<256>(v);
            if (v == -kInf) return raw(v, 0);
        }
        if (k & 128) v = tenfoldSteps<128>(v);
        if (k & 64) v = tenfoldSteps<64>(v);
        if (k & 32) v = tenfoldSteps<32>(v);
        if (k & 16) v = tenfoldSteps<16>(v);
        if (k & 8) v = tenfoldSteps<8>(v);
        if (k & 4) v = tenfoldSteps<4>(v);
        if (k & 2) v = tenfoldSteps<2>(v);
        if (k & 1) v *= 10;
        return raw(v, 0);
    }
    if (zc >= 0 && zc % 3 == 0 && v > 1e9 && v <= DBL_MAX) {
        // The passes of normalization here only divide by 1e9 and add 9 until the mantissa is at
        // most 1e9 (each quotient stays at least 1, the exponent a multiple of 3).
        while (v > 1e9) {
            v /= 1e9;
            zc += 9;
        }
        if (zc > kMaxZeroCount) return raw(kInf, static_cast<int32_t>(kMaxZeroCount));
        return raw(v, static_cast<int32_t>(zc));
    }
    double_vintrel r = raw(v, static_cast<int32_t>(zc));
    r.normalized(false);
    return r;
}

// Group counts of mantissas of 1e12 and more, or not finite: the length of the grouped text.
int64_t double_vintrel_detail::groupCountSlow(double_vintrel x) {
    if (!std::isfinite(x._Value))
        return INT32_MAX; // an infinite or NaN mantissa outweighs every finite value
    return (static_cast<int64_t>(NumberFormat::n0(x._Value).size()) + x._ZeroCount) / 3;
}

// For values of the usual shape, operands more than eleven groups apart differ by a factor beyond
// 10^28, so the aligned difference has the sign of the subtraction's result (the larger operand,
// or the negated b), and normalization never changes a sign: the inline comparison needs neither
// group counts nor normalization. The rest takes the subtraction itself.
double double_vintrel_detail::differenceSignSlow(double_vintrel a, double_vintrel b) {
    return (a - b)._Value;
}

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
        if (len > 24) return (negative ? "-" : "") + NumberFormat::n0(a);
        for (int i = 0; i < len; ++i) {
            if (i > 0 && (len - i) % 3 == 0) buf[pos++] = ',';
            buf[pos++] = digits[i];
        }
        return std::string(buf, static_cast<size_t>(pos));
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

double_vintrel double_vintrel_detail::addSlow(double_vintrel a, double_vintrel b) {
    const int64_t ga = groupCount(a), gb = groupCount(b);
    if (ga - gb > 8) return a;
    if (gb - ga > 8) return b;
    return aligned(a, b, [](double x, double y) { return x + y; });
}

double_vintrel double_vintrel_detail::subtractSlow(double_vintrel a, double_vintrel b) {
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
