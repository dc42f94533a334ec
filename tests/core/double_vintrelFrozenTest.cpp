// The big number's arithmetic against a frozen, plain copy of its rules: every shortcut the type
// takes (inline paths, early stops, group counts by comparisons) must give the same bits.
#include "core/double_vintrel.h"
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rules written out once, the slow and obvious way. Do not speed this up: it is the yardstick.
namespace frozen {

struct Big {
    double v;
    int32_t z;
};

bool fixed(double v, double next) {
    return std::bit_cast<uint64_t>(v) == std::bit_cast<uint64_t>(next);
}

Big normalize(double v, int64_t zc) {
    if (zc > INT32_MAX) {
        if (v > 0) return {kInf, 2147483646};
        if (v < 0) return {-kInf, 0};
        if (v == 0) return {v, 0};
        return {v, 2147483646};
    }
    if (zc < INT32_MIN) zc = INT32_MIN;
    int passes = 90;
    bool first = true;
    for (;;) {
        if (v > DBL_MAX) break;
        if (!first && --passes < 1)
            return {v, static_cast<int32_t>(std::clamp<int64_t>(zc, INT32_MIN, INT32_MAX))};
        first = false;
        // One rounded step per unit; a value the step no longer changes (zero, infinity, NaN) is done.
        if (zc < 0) {
            for (int64_t k = -zc; k > 0 && !fixed(v, v / 10); --k)
                v /= 10;
            zc = 0;
        }
        while (v < 1 && zc > 0) {
            if (fixed(v, v * 10)) {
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
            if (zc > 2147483646) return {kInf, 2147483646};
        }
        while (zc % 3 != 0) {
            --zc;
            v *= 10;
        }
        if (!repeat) break;
    }
    return {v, static_cast<int32_t>(zc)};
}

int64_t groups(Big x) {
    if (!std::isfinite(x.v)) return INT32_MAX;
    return (static_cast<int64_t>(NumberFormat::n0(x.v).size()) + x.z) / 3;
}

// 10^d correctly rounded, read from its text: in single precision below 10^39, else in double.
double factor(int64_t d) {
    const std::string text = "1e" + std::to_string(d);
    if (d < 39) return static_cast<double>(std::strtof(text.c_str(), nullptr));
    if (d < 309) return std::strtod(text.c_str(), nullptr);
    return kInf;
}

template <class Op> Big aligned(Big a, Big b, Op op) {
    const int64_t d = static_cast<int64_t>(a.z) - b.z;
    double av = a.v, bv = b.v;
    if (d > 0) av *= factor(d);
    if (d < 0) bv *= factor(-d);
    return normalize(op(av, bv), std::min(a.z, b.z));
}

Big add(Big a, Big b) {
    const int64_t ga = groups(a), gb = groups(b);
    if (ga - gb > 8) return a;
    if (gb - ga > 8) return b;
    return aligned(a, b, [](double x, double y) { return x + y; });
}

Big sub(Big a, Big b) {
    const int64_t ga = groups(a), gb = groups(b);
    if (ga - gb < 12 && gb - ga < 12) return aligned(a, b, [](double x, double y) { return x - y; });
    if (ga > gb) return a;
    return normalize(-b.v, b.z);
}

Big mul(Big a, Big b) {
    return normalize(a.v * b.v, static_cast<int64_t>(a.z) + b.z);
}
Big div(Big a, Big b) {
    return normalize(a.v / b.v, static_cast<int64_t>(a.z) - b.z);
}
Big mulInt(Big a, int32_t n) {
    return normalize(a.v * static_cast<double>(n), a.z);
}

} // namespace frozen

frozen::Big of(const double_vintrel& x) {
    return {x._Value, x._ZeroCount};
}
double_vintrel raw(double v, int32_t z) {
    double_vintrel x;
    x._Value = v;
    x._ZeroCount = z;
    return x;
}
std::string show(frozen::Big x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%a, %d)", x.v, x.z);
    return buf;
}
// Bit for bit, the sign of zero included; any NaN matches any NaN.
::testing::AssertionResult same(const double_vintrel& got, frozen::Big want) {
    const bool nans = std::isnan(got._Value) && std::isnan(want.v);
    if ((nans || std::bit_cast<uint64_t>(got._Value) == std::bit_cast<uint64_t>(want.v)) &&
        got._ZeroCount == want.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(of(got)) << ", want " << show(want);
}

// Operands of every kind the game holds, and of the kinds only a damaged or hand-made value has.
class Operands {
  public:
    explicit Operands(uint64_t seed) : rng_(seed) {}

    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    int32_t upTo(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n)(rng_); }

    // A mantissa of 1 to 1e9 (normalized), often near an edge where its whole-number text gains a digit.
    double mantissa() {
        if (upTo(4) == 0) {
            static const double edges[] = {
                1.0,       9.5,        99.5,        999.5, 9999.5,         99999.5,        999999.5,
                9999999.5, 99999999.5, 999999999.5, 1e9,   99.49999999999, 999999999.4999, 1.0000000001};
            double e = edges[upTo(std::size(edges) - 1)];
            for (int k = upTo(6) - 3; k != 0; k += k > 0 ? -1 : 1)
                e = std::nextafter(e, k > 0 ? kInf : 0.0);
            return std::clamp(e, 1.0, 1e9);
        }
        return std::pow(10.0, 9 * unit());
    }
    double_vintrel small() { // gold and costs of the first minutes: exponent 0
        const double m = std::pow(10.0, 6 * unit());
        return double_vintrel(upTo(3) == 0 ? std::round(m) : upTo(3) == 0 ? std::round(m) + 0.5 : m);
    }
    double_vintrel normal(int32_t maxGroups) { return raw(mantissa(), 3 * upTo(maxGroups)); }
    double_vintrel near1e300() { return double_vintrel::make(10 * unit() + 1e-3, 285 + upTo(25)); }
    double_vintrel negative() { return double_vintrel(-std::pow(10.0, (upTo(3) == 0 ? 300 : 12) * unit())); }
    double_vintrel odd() {
        switch (upTo(11)) {
        case 0:
            return raw(unit(), upTo(400)); // mantissa below 1
        case 1:
            return raw(mantissa(), -upTo(40)); // negative exponent
        case 2:
            return raw(mantissa(), upTo(400)); // any exponent
        case 3:
            return raw(mantissa() * std::pow(10.0, 40 * unit()), upTo(60)); // mantissa above 1e9
        case 4:
            return raw(upTo(1) ? kInf : -kInf, upTo(2) ? 0 : upTo(400));
        case 5:
            return raw(std::nan(""), upTo(10));
        case 6:
            return raw(upTo(1) ? 0.0 : -0.0, upTo(10));
        case 7:
            return raw(mantissa(), 2147483646 - 3 * upTo(20)); // the largest exponents
        case 8:
            return raw(-mantissa() * std::pow(10.0, 20 * unit()), upTo(30)); // negative above exponent 0
        case 9:
            return raw(4.9e-324 * upTo(1000), upTo(30)); // subnormal
        case 10:
            return double_vintrel(std::pow(10.0, 308 * unit()));
        default:
            return raw(mantissa(), INT32_MIN + upTo(1000));
        }
    }
    double_vintrel any() {
        switch (upTo(6)) {
        case 0:
            return small();
        case 1:
            return normal(30);
        case 2:
            return normal(700000000);
        case 3:
            return near1e300();
        case 4:
            return negative();
        case 5:
            return odd();
        default:
            return double_vintrel(0);
        }
    }
    // Two values 18 or 21 units apart, the leader's mantissa below 1000 (whole, a half, any, or just
    // under the 999.5 where its text gains a group), either way round; now and then at the largest
    // exponents, where the leader's leaves the range of a normal pair.
    std::pair<double_vintrel, double_vintrel> nearPair() {
        double lead;
        switch (upTo(3)) {
        case 0:
            lead = 1 + upTo(998);
            break;
        case 1:
            lead = 1.5 + upTo(997);
            break;
        case 2:
            lead = 1 + 999 * unit();
            break;
        default:
            lead = 999.5;
            for (int k = upTo(6); k > 0; --k)
                lead = std::nextafter(lead, 0.0);
        }
        const int32_t z = upTo(7) == 0 ? 2147483592 + 3 * (upTo(8) - 4) : 3 * upTo(30);
        const double_vintrel other = raw(mantissa(), z);
        const double_vintrel leader = raw(lead, z + 3 * (6 + upTo(1)));
        return upTo(1) ? std::pair{leader, other} : std::pair{other, leader};
    }
    // A pair of one set, or a value and one near it (a twin, 3 to 45 units apart, a small leader 18 or
    // 21 units ahead, or mixed sets), or zero and a value.
    std::pair<double_vintrel, double_vintrel> pair() {
        switch (upTo(9)) {
        case 0:
            return {small(), small()};
        case 1:
            return {normal(30), normal(30)};
        case 2:
            return {near1e300(), near1e300()};
        case 3: { // unequal: 9 to 45 units apart, either way round
            const double_vintrel a = normal(30);
            const double_vintrel b = raw(mantissa(), a._ZeroCount + 3 * (3 + upTo(12)));
            return upTo(1) ? std::pair{a, b} : std::pair{b, a};
        }
        case 4: {
            const double_vintrel a = any();
            const double scale = 1 + (upTo(20) - 10) * std::ldexp(1.0, -52 + upTo(30));
            return {a, raw(a._Value * scale, a._ZeroCount)};
        }
        case 5:
            return {negative(), upTo(1) ? negative() : any()};
        case 6: { // a total starting from zero: near the 8 groups where the sum stops aligning
            const double_vintrel v = normal(10);
            return upTo(1) ? std::pair{double_vintrel(0), v} : std::pair{v, double_vintrel(0)};
        }
        case 7:
            return nearPair();
        default:
            return {any(), any()};
        }
    }

  private:
    std::mt19937_64 rng_;
};

TEST(BigNumberFrozenRules, SumsDifferencesAndComparisonsGiveTheSameBits) {
    Operands draw(14);
    for (int i = 0; i < 170000; ++i) {
        const auto [a, b] = draw.pair();
        const frozen::Big fa = of(a), fb = of(b);
        ASSERT_TRUE(same(a + b, frozen::add(fa, fb))) << show(fa) << " + " << show(fb);
        ASSERT_TRUE(same(b + a, frozen::add(fb, fa))) << show(fb) << " + " << show(fa);
        const frozen::Big d = frozen::sub(fa, fb);
        ASSERT_TRUE(same(a - b, d)) << show(fa) << " - " << show(fb);
        ASSERT_EQ(a < b, d.v < 0) << show(fa) << " < " << show(fb);
        ASSERT_EQ(a > b, d.v > 0) << show(fa) << " > " << show(fb);
        ASSERT_EQ(a <= b, d.v <= 0) << show(fa) << " <= " << show(fb);
        ASSERT_EQ(a >= b, d.v >= 0) << show(fa) << " >= " << show(fb);
    }
}

TEST(BigNumberFrozenRules, SumsWithTheLeaderAtAGroupEdgeGiveTheSameBits) {
    // Up to 27 units apart, the leading mantissa a few steps either side of each place where its text
    // gains a group (its 15-digit text rounds up from 3 to 4 steps below the half), and of 1 and 1e9,
    // against others of every range and exponents at both ends: where the group counts stop aligning
    // the sum is exactly what a wrong bound would change.
    const double edges[] = {1.0, 99.5, 9999.5, 999999.5, 999999999.5, 1e9};
    const double others[] = {1.0, 99.49999999999, 99.5, 12345.678, 1e9, 0.5, -3.0, 0.0};
    const int32_t exponents[] = {0, 30, 2147483592 - 24, 2147483592, 2147483595};
    for (int32_t lead = 1; lead <= 27; ++lead)
        for (double edge : edges)
            for (int k = -6; k <= 3; ++k) {
                double m = edge;
                for (int s = k; s != 0; s += s > 0 ? -1 : 1)
                    m = std::nextafter(m, s > 0 ? kInf : 0.0);
                for (double o : others)
                    for (int32_t z : exponents) {
                        const double_vintrel a = raw(m, z + lead), b = raw(o, z);
                        ASSERT_TRUE(same(a + b, frozen::add(of(a), of(b))))
                            << show(of(a)) << " + " << show(of(b));
                        ASSERT_TRUE(same(b + a, frozen::add(of(b), of(a))))
                            << show(of(b)) << " + " << show(of(a));
                    }
            }
}

TEST(BigNumberFrozenRules, ProductsQuotientsAndBuildingGiveTheSameBits) {
    Operands draw(15);
    for (int i = 0; i < 56000; ++i) {
        const auto [a, b] = draw.pair();
        const frozen::Big fa = of(a), fb = of(b);
        ASSERT_TRUE(same(a * b, frozen::mul(fa, fb))) << show(fa) << " * " << show(fb);
        ASSERT_TRUE(same(a / b, frozen::div(fa, fb))) << show(fa) << " / " << show(fb);
        const int32_t n = draw.upTo(3) == 0 ? INT32_MIN + draw.upTo(5) : draw.upTo(2000) - 1000;
        ASSERT_TRUE(same(a * n, frozen::mulInt(fa, n))) << show(fa) << " * " << n;
        ASSERT_TRUE(
            same(double_vintrel::make(a._Value, b._ZeroCount), frozen::normalize(a._Value, b._ZeroCount)))
            << show({a._Value, b._ZeroCount});
        ASSERT_TRUE(same(double_vintrel(a._Value), frozen::normalize(a._Value, 0))) << a._Value;
    }
}

TEST(BigNumberFrozenRules, TheGoldLoopGivesTheSameBits) {
    // Rewards come in, and what they buy is paid once the gold reaches it: long chains of the three
    // operations, where one differing bit would carry on.
    Operands draw(16);
    for (int run = 0; run < 225; ++run) {
        double_vintrel gold;
        frozen::Big want{0, 0};
        for (int i = 0; i < 200; ++i) {
            const auto [reward, cost] = draw.pair();
            gold = gold + reward;
            want = frozen::add(want, of(reward));
            ASSERT_TRUE(same(gold, want)) << "run " << run << " step " << i;
            const bool pays = gold >= cost;
            ASSERT_EQ(pays, frozen::sub(want, of(cost)).v >= 0) << "run " << run << " step " << i;
            if (pays) {
                gold = gold - cost;
                want = frozen::sub(want, of(cost));
                ASSERT_TRUE(same(gold, want)) << "run " << run << " step " << i;
            }
        }
    }
}

} // namespace
