/*
 * Exercises double_vintrel, an amount held as a double _Value times ten to the int32 _ZeroCount,
 * from normalization and group counting to arithmetic, comparison, powers, rounding and text.
 * Inputs come in by two roads: make() normalizes, while raw() writes both fields directly and so
 * can present unnormalized shapes. Printing tests need the NotationTest fixture, because print()
 * reads a setting from a live platform::Runtime. Later tests compare the operators with a plain
 * statement of their rule, on grids of edge values and on random pairs, and demand bit-exact
 * results because a shortcut must round as the rule does.
 */
#include "core/double_vintrel.h"
#include "core/NumberFormat.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Writes the fields after default construction, so nothing normalizes them. make() would fold a
// negative exponent such as -9 into the mantissa, and the tests for such shapes would lose their
// input.
double_vintrel raw(double v, int32_t z) {
    double_vintrel x;
    x._Value = v;
    x._ZeroCount = z;
    return x;
}

// Seventeen significant digits restore a double exactly, so two values that differ in the last bit
// also read differently in a failure message. The longest text, 24 characters of mantissa, 11 of
// exponent and 4 of punctuation, fits the buffer.
std::string show(const double_vintrel& x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.17g, %d)", x._Value, x._ZeroCount);
    return buf;
}

// A runtime with settings in memory, so print() reads a real stored "NumberNotation".
class NotationTest : public ::testing::Test {
  protected:
    // captureLog keeps the log lines in reach of platform::Log::lines(), which the DebugPrint test
    // reads back.
    static platform::RuntimeOptions quiet() {
        platform::RuntimeOptions o;
        o.logToStderr = false;
        o.captureLog = true;
        return o;
    }
    void setNotation(int value) { platform::Settings::setInt("NumberNotation", value); }
    // GoogleTest builds a new fixture for each test, so a notation stored by one test is gone in
    // the next. SettingIsReadAtEveryCall relies on this when it expects letters before anything is
    // stored.
    platform::Runtime runtime{quiet()};
};

} // namespace

TEST(BigNumberNormalization, PartsSettleIntoGroupsOfThree) {
    struct Case {
        double v;
        int32_t z;
        double wantV;
        int32_t wantZ;
    };
    // A mantissa above 1e9 gives nine zeros to the exponent, so 2.5e12 becomes (2500, 9). An
    // exponent that is no multiple of three hands its remainder back: (1, 4) becomes (10, 3). A
    // mantissa below 1 borrows three zeros, so (0.5, 3) becomes (500, 0).
    const std::vector<Case> cases = {
        {1e9, 0, 1e9, 0}, // the test is strictly above 1e9
        {5e9, 0, 5, 9},
        {2.5e12, 0, 2500, 9},
        {5e8, 1, 5e9, 0}, // the final realignment may leave up to 1e11
        {0.5, 3, 500, 0},
        {7, -2, 7.0 / 10 / 10, 0}, // one division per unit
        {-5, 6, -5000000, 0},      // a negative value keeps everything in the mantissa
        {0, 6, 0, 0},
        {1, 4, 10, 3},
        {kInf, 7, kInf, 7}, // positive infinity is left as it is
        {-5, 400, -kInf, 0},
        {5, INT32_MIN, 0, 0}, // an exponent far below zero divides the mantissa away
        {0, INT32_MAX, 0, 0}, // zero at any exponent is zero
        {-1, INT32_MAX, -kInf, 0},
    };
    // The comparison is exact, which is why one wanted value is spelled 7.0 / 10 / 10: two rounded
    // divisions need not give the same last bit as the literal 0.07.
    for (const auto& c : cases) {
        const double_vintrel x = double_vintrel::make(c.v, c.z);
        EXPECT_EQ(x._Value, c.wantV) << show(raw(c.v, c.z));
        EXPECT_EQ(x._ZeroCount, c.wantZ) << show(raw(c.v, c.z));
    }
    // NaN is unequal to itself, so it cannot be a row of the table and needs isnan.
    EXPECT_TRUE(std::isnan(double_vintrel::make(std::nan(""), 4)._Value));
    EXPECT_EQ(double_vintrel(1e9)._ZeroCount, 0);
}

// For positive input the exponent must be a non-negative multiple of three. The mantissa must
// reach 1 only while the exponent is positive, since at exponent 0 there are no zeros left to
// borrow and 4.9e-324 stays tiny. The upper bound is 1e11 rather than 1e9 because a remainder of
// two zeros can still multiply a mantissa of 1e9 by 100.
TEST(BigNumberNormalization, FiniteResultsKeepTheInvariant) {
    for (double v : {1.0, 3.7, 999.0, 1e9 + 1, 123456789012.0, 1e100, 1.7976931348623157e308, 4.9e-324}) {
        for (int32_t z : {0, 1, 2, 5, 300}) {
            const double_vintrel x = double_vintrel::make(v, z);
            EXPECT_EQ(x._ZeroCount % 3, 0) << show(raw(v, z));
            EXPECT_GE(x._ZeroCount, 0);
            if (x._ZeroCount > 0) {
                EXPECT_GE(x._Value, 1) << show(raw(v, z));
            }
            EXPECT_LE(x._Value, 1e11) << show(raw(v, z));
        }
    }
}

TEST(BigNumberNormalization, ExponentsSaturateToInfinityInsteadOfWrapping) {
    const double_vintrel huge = double_vintrel::make(5, 2147483646);
    ASSERT_TRUE(std::isfinite(huge._Value));
    // Each result needs an exponent beyond INT32_MAX, 2147483647. The closest is huge * make(1, 3)
    // with 2147483646 + 3 = 2147483649, which 32-bit addition would wrap to a negative number. The
    // divisor is raw because its exponent has to stay at -9.
    const double_vintrel products[] = {huge * huge, huge * double_vintrel::make(1, 3), huge / raw(1, -9),
                                       huge ^ 3, double_vintrel::make(1, 999999) ^ 10000};
    for (const auto& p : products) {
        EXPECT_EQ(p._Value, kInf) << show(p);
        EXPECT_GT(p._ZeroCount, 2000000000) << show(p);
    }
    // A negative amount keeps its zeros in the mantissa, so its overflow shows as -infinity at
    // exponent 0 and not as a large exponent.
    EXPECT_EQ((double_vintrel(-5) * huge)._Value, -kInf);
    EXPECT_EQ((double_vintrel(-5) * huge)._ZeroCount, 0);
    // Far below: the value fades to zero.
    const double_vintrel tiny = double_vintrel(5) / huge;
    EXPECT_EQ(tiny._Value, 0);
    EXPECT_EQ(tiny._ZeroCount, 0);
}

TEST(BigNumberGroups, CountFollowsTheGroupedWholeNumberText) {
    struct Case {
        double v;
        int32_t z;
        int32_t groups;
    };
    // The count is the length of the grouped text plus the exponent, divided by three without
    // remainder. "1,234,567" has 9 characters and gives 3; (5, 9) gives (1 + 9) / 3 = 3; (1, 5226)
    // gives 5227 / 3 = 1742. Commas count too, so 99999.4, read as "99,999", gives 6 / 3 = 2 with
    // only five digits.
    const std::vector<Case> cases = {
        {999, 0, 1},     {1000, 0, 1}, // "1,000" has 5 characters
        {1234567, 0, 3}, {5, 9, 3},
        {0, 0, 0},       {999.5, 0, 1},
        {99, 0, 0},      {-99, 0, 1}, // the sign counts as a character
        {99999.4, 0, 2}, {1e11, 0, 5},
        {1, 5226, 1742}, {999.4999999999999, 0, 1}, // its 15-digit text reads 999.500000000000
    };
    for (const auto& c : cases)
        EXPECT_EQ(raw(c.v, c.z).GetZeroCount(), c.groups) << show(raw(c.v, c.z));
    // The groups are (1 + 27) / 3 = 9 and 1 / 3 = 0, and the distance has no sign, so the order of
    // the operands must not matter.
    EXPECT_EQ(double_vintrel::ZeroDifference(raw(1, 27), raw(1, 0)), 9);
    EXPECT_EQ(double_vintrel::ZeroDifference(raw(1, 0), raw(1, 27)), 9);
}

TEST(BigNumberArithmetic, SumsAndDifferencesFollowTheGroupRules) {
    // Nine groups apart: the larger operand, unchanged.
    const double_vintrel far = double_vintrel(1) + raw(1, 27);
    EXPECT_EQ(far._Value, 1);
    EXPECT_EQ(far._ZeroCount, 27);
    // Eight groups apart: aligned with the single-precision 10^24, which shows in the result.
    const double_vintrel near = double_vintrel(1) + raw(1, 24);
    const double factor = static_cast<double>(1e24f);
    EXPECT_EQ(factor, 1.0000000138484279e24);
    EXPECT_EQ(near._ZeroCount, 18);
    // Both operands are brought to exponent 0, then normalization divides by 1e9 twice, which
    // yields about 1000000.0138 at exponent 18. The expected value repeats those same two
    // divisions so that an exact comparison holds.
    EXPECT_EQ(near._Value, (factor + 1) / 1e9 / 1e9);
    // Fails if the alignment ever moves to the double power 10^24, which would give a plain
    // million here.
    EXPECT_NE(near._Value, 1e6);

    const double_vintrel plain = double_vintrel(1500) + double_vintrel(2500);
    EXPECT_EQ(plain._Value, 4000);
    EXPECT_EQ(plain._ZeroCount, 0);
    // Aligned at exponent 0 this is 1.5e9 + 5e8 = 2e9, which lies above 1e9 and settles as (2, 9).
    const double_vintrel mixed = double_vintrel::make(1.5, 9) + double_vintrel(5e8);
    EXPECT_EQ(mixed._Value, 2);
    EXPECT_EQ(mixed._ZeroCount, 9);

    // Twelve groups apart: the larger wins, or the negation of b when b is larger.
    const double_vintrel keep = raw(5, 60) - double_vintrel(5);
    EXPECT_EQ(keep._Value, 5);
    EXPECT_EQ(keep._ZeroCount, 60);
    const double_vintrel negative = double_vintrel(5) - raw(5, 60);
    EXPECT_EQ(negative._ZeroCount, 0);
    // Compared as a ratio, because near 5e60 neighbouring doubles are so far apart that no small
    // absolute tolerance would have a meaning.
    EXPECT_NEAR(negative._Value / -5e60, 1, 1e-12);
    const double_vintrel zero = double_vintrel(0) - double_vintrel(0);
    EXPECT_EQ(zero._Value, 0);
    EXPECT_EQ(zero._ZeroCount, 0);
}

// The operand 1e11 prints as 15 characters, or 5 groups, which pulls it close enough to be aligned
// across a wide exponent gap. Against (1, 39) with 40 / 3 = 13 groups the distance is 8, still
// inside the limit for sums. The total of about 1e39 is then divided by 1e9 four times and ends
// near 1000 at exponent 36.
TEST(BigNumberArithmetic, WideAlignmentsStayFiniteInLateGame) {
    // The single-precision 10^39 and above is infinite; those alignments use the double power.
    const double_vintrel sum = raw(1, 39) + raw(1e11, 0);
    EXPECT_EQ(sum._ZeroCount, 36);
    EXPECT_NEAR(sum._Value, 1000, 1e-9);
    // Here the groups are 43 / 3 = 14 and 5, a distance of 9. A sum would return the larger
    // operand at that distance, but a difference is still aligned below 12.
    const double_vintrel diff = raw(1, 42) - raw(1e11, 0);
    EXPECT_EQ(diff._ZeroCount, 36);
    EXPECT_NEAR(diff._Value, 1e6, 1e-6);
    EXPECT_TRUE(raw(1, 42) > raw(1e11, 0));
    // Gold of the late game: buying leaves a finite, smaller amount.
    const double_vintrel gold = double_vintrel::make(7, 120);
    const double_vintrel cost = raw(3e10, 78); // ten groups below, 42 digits apart
    // The group counts are (1 + 120) / 3 = 40 and (14 + 78) / 3 = 30, so this difference is
    // aligned over 10^42. In single precision that factor is infinite, and the gold left over
    // would be infinite with it.
    const double_vintrel left = gold - cost;
    EXPECT_TRUE(std::isfinite(left._Value)) << show(left);
    // Not a strict comparison: a cost of 3e88 lies far below the last digit a double keeps of
    // 7e120, so the amount may come back unchanged.
    EXPECT_TRUE(left <= gold);
    EXPECT_TRUE(left > cost);
}

TEST(BigNumberArithmetic, ProductsQuotientsAndIntegerFactors) {
    // Mantissas multiply and exponents add: 5 * 4 = 20 and 9 + 6 = 15. The quotient divides and
    // subtracts instead, giving 5 / 2 = 2.5 and 9 - 6 = 3.
    const double_vintrel p = double_vintrel::make(5, 9) * double_vintrel::make(4, 6);
    EXPECT_EQ(p._Value, 20);
    EXPECT_EQ(p._ZeroCount, 15);
    const double_vintrel q = double_vintrel::make(5, 9) / double_vintrel::make(2, 6);
    EXPECT_EQ(q._Value, 2.5);
    EXPECT_EQ(q._ZeroCount, 3);
    const double_vintrel n = double_vintrel::make(5, 9) * 3;
    EXPECT_EQ(n._Value, 15);
    EXPECT_EQ(n._ZeroCount, 9);
    // Division by zero: an infinite mantissa, or NaN for 0 / 0.
    EXPECT_EQ((double_vintrel(5) / double_vintrel(0))._Value, kInf);
    EXPECT_EQ((double_vintrel(-5) / double_vintrel(0))._Value, -kInf);
    EXPECT_TRUE(std::isnan((double_vintrel(0) / double_vintrel(0))._Value));
}

TEST(BigNumberArithmetic, PlainNumbersConvertFirst) {
    double_vintrel gold = double_vintrel::make(2, 9);
    // 5e9 becomes (5, 9) on conversion, so the mantissas add directly to 7. The lines below leave
    // gold alone and can count on (7, 9).
    gold += 5e9;
    EXPECT_EQ(gold._Value, 7);
    EXPECT_EQ(gold._ZeroCount, 9);
    EXPECT_TRUE(gold > 1e9);
    EXPECT_TRUE(0.49f < gold);
    EXPECT_EQ((gold - 2e9)._Value, 5);
    EXPECT_EQ((2 * gold)._Value, 14);
    EXPECT_EQ((gold * 2.5)._Value, 17.5);
    EXPECT_EQ((gold / 7)._Value, 1);
    const double mantissa = gold; // the exponent is dropped
    // This is 7 and not 7e9. The conversion is implicit, so any code that hands an amount to a
    // double parameter compiles and receives the mantissa alone.
    EXPECT_EQ(mantissa, 7);
}

TEST(BigNumberComparison, OrderFollowsTheSignOfTheDifference) {
    // Comparing a value with itself gives a difference of exactly zero, where <= and >= must hold
    // and the strict forms must not.
    for (const auto& a : {double_vintrel(0), double_vintrel(3.5), double_vintrel::make(5, 9), raw(5, 60),
                          double_vintrel(-42)}) {
        EXPECT_TRUE(a <= a) << show(a);
        EXPECT_TRUE(a >= a) << show(a);
        EXPECT_FALSE(a < a) << show(a);
        EXPECT_FALSE(a > a) << show(a);
    }
    EXPECT_TRUE(double_vintrel(0) < raw(5, 60));
    EXPECT_TRUE(double_vintrel(-1) < double_vintrel(0));
    // Different shapes, nearly the same amount: aligned at exponent 0 the difference is 1000000000
    // - 999999999 = 1.
    EXPECT_TRUE(double_vintrel::make(1, 9) > double_vintrel(999999999));
    EXPECT_TRUE(double_vintrel::make(2, 30) < double_vintrel::make(3, 30));
    // Infinite values outweigh every finite one.
    const double_vintrel inf = raw(kInf, 0);
    // The infinite operand has exponent 0 against 60, so the infinite mantissa has to decide
    // before the exponents do.
    EXPECT_TRUE(inf > raw(5, 60));
    EXPECT_TRUE(raw(5, 60) < inf);
    EXPECT_EQ((inf + raw(5, 60))._Value, kInf);
    EXPECT_EQ((raw(5, 60) + inf)._Value, kInf);
}

TEST(BigNumberPower, SmallPowersInSinglePrecisionLargeOnesByRepetition) {
    const double_vintrel two = double_vintrel(2) ^ 10;
    EXPECT_EQ(two._Value, 1024);
    EXPECT_EQ(two._ZeroCount, 0);
    // The zeroth power is 1 for zero and for negative bases as well, and it must drop the base's
    // exponent, here 300.
    for (const auto& a :
         {double_vintrel(0), double_vintrel(7.5), double_vintrel::make(5, 300), double_vintrel(-3)}) {
        const double_vintrel one = a ^ 0;
        EXPECT_EQ(one._Value, 1) << show(a);
        EXPECT_EQ(one._ZeroCount, 0) << show(a);
    }
    // 1.07 ^ 100 comes from the single-precision 1.07 (about 867.7206, not 867.7163).
    const double_vintrel compound = double_vintrel(1.07) ^ 100;
    // The tolerance of 0.001 is narrower than the gap of about 0.004 between the two results, so a
    // power computed from the double 1.07 would fail.
    EXPECT_NEAR(compound._Value, 867.7206, 1e-3);
    EXPECT_EQ(compound._ZeroCount, 0);
    // The single-precision power overflows: repeated double multiplication.
    const double_vintrel big = double_vintrel(1e10) ^ 4;
    // 1e10 is stored as (10, 9), so the fourth power is 10^4 = 10000 with exponent 9 * 4 = 36.
    EXPECT_EQ(big._Value, 10000);
    EXPECT_EQ(big._ZeroCount, 36);
    const double_vintrel withExponent = double_vintrel::make(5, 9) ^ 3;
    EXPECT_EQ(withExponent._Value, 125);
    EXPECT_EQ(withExponent._ZeroCount, 27);
    const double_vintrel inverse = double_vintrel(4) ^ -1;
    EXPECT_EQ(inverse._Value, 0.25);
    // An overflowing mantissa with an exponent below 2 comes back unchanged.
    const double_vintrel unchanged = raw(1e300, 0) ^ 1;
    // The result is not even normalized; make() would turn 1e300 into a mantissa near 1000 at
    // exponent 297.
    EXPECT_EQ(unchanged._Value, 1e300);
}

TEST(BigNumberRounding, FloorRoundAndToInt) {
    struct FloorCase {
        double v;
        int32_t z;
        double want;
    };
    // These cases go to the nearest whole number with halves away from zero: 2.5 gives 3, -2.5
    // gives -3 and 2.4 gives 2. Floor also changes the object it is called on, so both x and the
    // returned copy are checked.
    for (const auto& c : std::vector<FloorCase>{{2.5, 0, 3}, {-2.5, 0, -3}, {2.4, 0, 2}, {1234.5, 3, 1235}}) {
        double_vintrel x = raw(c.v, c.z);
        const double_vintrel r = x.Floor();
        EXPECT_EQ(x._Value, c.want);
        EXPECT_EQ(r._Value, c.want);
        EXPECT_EQ(x._ZeroCount, c.z); // exponent kept, no normalization
    }
    struct RoundCase {
        double v;
        int32_t z;
        double want;
    };
    // Unlike Floor, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Exponent 2 still
    // rounds the mantissa, while exponent 3 leaves it alone. 16777217 is 2^24 + 1, the first whole
    // number that single precision cannot hold, so it drops to 16777216.
    for (const auto& c : std::vector<RoundCase>{{2.5, 0, 2},
                                                {3.5, 0, 4},
                                                {-2.5, 0, -2},
                                                {1234.5, 0, 1234},
                                                {1234.5, 3, 1234.5},     // larger exponent: unchanged
                                                {16777217, 0, 16777216}, // through single precision
                                                {2.5, 2, 2}}) {
        double_vintrel x = raw(c.v, c.z);
        x.Round();
        EXPECT_EQ(x._Value, c.want) << show(raw(c.v, c.z));
    }
    struct IntCase {
        double v;
        int32_t z;
        int32_t want;
    };
    // The fraction is cut toward zero, so -7.9 gives -7. Converting an out-of-range floating value
    // to an integer is undefined in C++, so large and infinite amounts must be clamped first and
    // NaN needs an answer of its own, 0.
    for (const auto& c : std::vector<IntCase>{{1234, 3, 1234000},
                                              {1234.9, 0, 1234},
                                              {-7.9, 0, -7},
                                              {5, 9, INT32_MAX}, // clamps
                                              {-5e12, 0, INT32_MIN},
                                              {16777217, 0, 16777216}, // multiplied in single precision
                                              {kInf, 0, INT32_MAX},
                                              {-kInf, 0, INT32_MIN},
                                              {std::nan(""), 0, 0},
                                              {1, 40, INT32_MAX},
                                              {0, 40, 0}}) {
        EXPECT_EQ(raw(c.v, c.z).ToInt(), c.want) << show(raw(c.v, c.z));
    }
}

TEST_F(NotationTest, DebugPrintWritesMantissaAndExponent) {
    raw(1234.5, 3).DebugPrint();
    raw(0.1, 0).DebugPrint();
    const auto lines = platform::Log::lines();
    // ASSERT stops the test before lines[0] and lines[1] are read from a shorter list. The exact
    // count also requires that starting the runtime leaves nothing in the captured log.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "Value = 1234.5  || _Zero = 3");
    EXPECT_EQ(lines[1].text, "Value = 0.1  || _Zero = 0");
}

// The text depends on the shape as well as on the amount. At exponent 0, 12345 keeps three
// significant digits and prints 12.3a, while the same amount as (12.345, 3) prints its mantissa
// with two decimals, 12.35a. A mantissa of 500 gets no decimals.
TEST_F(NotationTest, PrintInLettersAndScientific) {
    struct Case {
        double v;
        int32_t z;
        const char* letters;
        const char* scientific;
    };
    // For normalized rows the suffix index is the exponent divided by three: 81 / 3 = 27 is "aa",
    // 237 / 3 = 79 is "aa!" and 5226 / 3 = 1742 is "zzZZ". Exponent 5229 would need entry 1743,
    // one past the end of the table, so letters give up there while scientific text goes on.
    const std::vector<Case> cases = {
        {999, 0, "999", "999"},
        {1234, 0, "1.23a", "1.23e3"},
        {12345, 0, "12.3a", "12.3e3"},
        {123456, 0, "123a", "123e3"},
        {1234567, 0, "1.23b", "1.23e6"},
        {5, 9, "5.00c", "5.00e9"},
        {50, 9, "50.00c", "50.00e9"},
        {500, 9, "500c", "500e9"},
        {5000000000, 0, "5.00c", "5.00e9"},
        {1, 5229, "A Lot!", "1.00e5229"},
        {1, 5226, "1.00zzZZ", "1.00e5226"}, // the last group with a suffix
        {999.6, 0, "1.00a", "1.00e3"},      // the group count comes from the rounded digits
        {99.999, 3, "100.00a", "100.00e3"}, // the two-decimal head may round up
        {0, 0, "0", "0"},
        {2.5, 0, "3", "3"},
        {999.4, 0, "999", "999"},
        {1e11, 0, "100c", "100e9"},
        {1234567.5, 0, "1.23b", "1.23e6"},
        {12.345, 3, "12.35a", "12.35e3"}, // halves judged on the 15-digit text
        {1.005, 3, "1.01a", "1.01e3"},
        {999.4999999999999, 0, "1.00a", "1.00e3"},
        {1.5, 81, "1.50aa", "1.50e81"},
        {1, 237, "1.00aa!", "1.00e237"},
        {1, 1173, "1.00aaA", "1.00e1173"},
        {1, 3201, "1.00aaAA", "1.00e3201"},
        {-1234, 0, "-1.23a", "-1.23e3"},
        {-0.4, 0, "0", "0"},
        {-999, 0, "-999", "-999"},
    };
    for (const auto& c : cases) {
        setNotation(0);
        EXPECT_EQ(raw(c.v, c.z).print(), c.letters) << show(raw(c.v, c.z));
        setNotation(1);
        EXPECT_EQ(raw(c.v, c.z).print(), c.scientific) << show(raw(c.v, c.z));
    }
    setNotation(7); // any other stored value means letters
    EXPECT_EQ(raw(1234, 0).print(), "1.23a");
}

TEST_F(NotationTest, SettingIsReadAtEveryCall) {
    // The value is built once and stays const, so the texts can change only through the setting; a
    // cached text or notation would fail here.
    const double_vintrel v = double_vintrel::make(4.56, 6);
    EXPECT_EQ(v.print(), "4.56b"); // no stored setting yet
    setNotation(1);
    EXPECT_EQ(v.print(), "4.56e6");
    setNotation(0);
    EXPECT_EQ(v.print(), "4.56b");
}

TEST_F(NotationTest, EachRunningGameReadsItsOwnStoredChoice) {
    const double_vintrel v = double_vintrel::make(4.56, 6);
    setNotation(1);
    EXPECT_EQ(v.print(), "4.56e6");
    {
        // While this second runtime lives, the static Settings calls and print() reach it instead
        // of the fixture's. It has no stored choice, so letters come back although the outer
        // runtime holds 1.
        platform::Runtime other{quiet()};
        EXPECT_EQ(v.print(), "4.56b");
        platform::Settings::setInt("NumberNotation", 1);
        EXPECT_EQ(v.print(), "4.56e6");
        platform::Settings::deleteKey("NumberNotation");
        EXPECT_EQ(v.print(), "4.56b");
    }
    // The inner runtime ended with its block. The outer choice of 1 must be in force again,
    // untouched by the write and the deleteKey made inside.
    EXPECT_EQ(v.print(), "4.56e6");
    runtime.settings().setInt("NumberNotation", 0);
    EXPECT_EQ(v.print(), "4.56b");
}

TEST_F(NotationTest, PrintOfNonFiniteValues) {
    // An infinite amount shares its text with finite ones past the last suffix.
    EXPECT_EQ(raw(kInf, 3).print(), "A Lot!");
    EXPECT_EQ(raw(-kInf, 0).print(), "-A Lot!");
    EXPECT_EQ(raw(std::nan(""), 0).print(), "NaN");
}

TEST_F(NotationTest, PrintThousandShowsSmallGoalsInFull) {
    struct Case {
        double v;
        int32_t z;
        const char* want;
    };
    // The full form depends on the whole amount and not on the mantissa: 999999 is written out,
    // but (1234, 3) is 1234000, past a million, and gets a suffix. A fraction such as 0.5 is kept,
    // where print() would round to a whole number.
    for (const auto& c : std::vector<Case>{{123456, 0, "123456"},
                                           {999999, 0, "999999"},
                                           {0.5, 0, "0.5"},
                                           {1e6, 0, "1.00b"},
                                           {1234, 3, "1.23b"}}) {
        EXPECT_EQ(raw(c.v, c.z).printThousand(), c.want) << show(raw(c.v, c.z));
    }
}

TEST(BigNumberSuffixes, TableFollowsItsRule) {
    const auto& t = double_vintrel::getDigitString();
    // Must hold before the rows index up to 1742, hence ASSERT. Adding or removing entries also
    // moves the exponent at which print() gives up.
    ASSERT_EQ(t.size(), 1743u);
    struct Row {
        size_t i;
        const char* name;
    };
    // The rows sit on block borders. Single, double and triple letters take 26 entries each, and
    // so does each closing symbol from 79 to 390. The blocks with one and with two capitals take
    // 26 * 26 = 676 each: 391 + 676 = 1067 and 1067 + 676 = 1743.
    for (const auto& r : std::vector<Row>{
             {0, ""},        {1, "a"},       {2, "b"},      {3, "c"},     {26, "z"},    {27, "aa"},
             {52, "zz"},     {53, "aaa"},    {78, "zzz"},   {79, "aa!"},  {80, "bb!"},  {104, "zz!"},
             {105, "aa@"},   {390, "zz="},   {391, "aaA"},  {392, "bbA"}, {417, "aaB"}, {1066, "zzZ"},
             {1067, "aaAA"}, {1093, "aaBB"}, {1742, "zzZZ"}}) {
        EXPECT_EQ(t[r.i], r.name) << r.i;
    }
}

TEST(BigNumberGroups, CountAgreesWithTheTextAtEveryRoundingEdge) {
    // Around 0.5, 9.5, 99.5, ... the rounded text gains a digit; the count must follow it exactly.
    std::vector<double> values;
    for (int k = 0; k <= 12; ++k) {
        const double edge = std::pow(10.0, k) - 0.5;
        double v = edge;
        for (int i = 0; i < 8; ++i)
            v = std::nextafter(v, 0.0);
        // v starts eight representable doubles below the edge, so these sixteen steps cover eight
        // values below it, the edge itself and seven above.
        for (int i = 0; i < 16; ++i, v = std::nextafter(v, kInf))
            values.push_back(v);
        // Wider relative offsets reach across the place where the 15-digit text, not the double
        // itself, rounds up to the edge.
        for (double rel : {1e-15, 3e-15, 1e-14, 1e-13, 1e-12})
            for (double sign : {-1.0, 1.0})
                values.push_back(edge * (1 + sign * rel));
    }
    for (double v : values) {
        for (double s : {1.0, -1.0}) {
            // The division by three can hide a wrong length. At 999.5 the text grows from 3
            // characters to 5, and both give 1; with one more zero they give 4 / 3 = 1 and 6 / 3 =
            // 2.
            for (int32_t z : {0, 1, 2}) {
                const auto want = static_cast<int32_t>((NumberFormat::n0(s * v).size() + z) / 3);
                EXPECT_EQ(raw(s * v, z).GetZeroCount(), want) << show(raw(s * v, z));
            }
        }
    }
}

TEST(BigNumberComparison, AgreesWithTheSignOfTheSubtraction) {
    // Comparisons take shortcuts for the usual shapes; they must answer as a - b does, for the usual
    // shapes, for near-equal pairs, and for the odd ones (unnormalized, non-finite, huge mantissas).
    std::mt19937_64 rng(20240601);
    // The seed is fixed and the engine's sequence is set by the standard, but the distributions
    // are left to the library. A failing pair therefore repeats on one platform and may not appear
    // on another.
    std::uniform_real_distribution<double> mantissa(1.0, 1000.0);
    std::uniform_int_distribution<int32_t> exponent(0, 400);
    std::uniform_int_distribution<int> shape(0, 9);
    auto draw = [&]() -> double_vintrel {
        switch (shape(rng)) {
        case 0:
            // The remainder keeps the product finite: at most 1000 * 1e299, well inside the range
            // of a double.
            return double_vintrel(-mantissa(rng) * std::pow(10.0, exponent(rng) % 300));
        case 1:
            return double_vintrel(0);
        case 2:
            return raw(mantissa(rng) / 1e6, exponent(rng)); // mantissa below 1
        case 3:
            // The minus applies before the remainder, and C++ keeps the sign of the dividend, so
            // the exponent runs from -39 to 0.
            return raw(mantissa(rng), -exponent(rng) % 40); // negative exponent
        case 4:
            return raw(mantissa(rng) * 1e100, exponent(rng) % 10);
        case 5:
            return raw(shape(rng) < 5 ? kInf : std::nan(""), exponent(rng) % 10);
        default:
            // About half of these exponents stay below 40, so that pairs close enough to be
            // aligned come up often.
            return double_vintrel::make(mantissa(rng), exponent(rng) % (shape(rng) < 5 ? 40 : 400));
        }
    };
    auto check = [](const double_vintrel& a, const double_vintrel& b) {
        // When the difference is NaN, all four expectations are false. An operator <= written as
        // the negation of > would answer true there and fail.
        const double d = (a - b)._Value;
        EXPECT_EQ(a < b, d < 0) << show(a) << " " << show(b);
        EXPECT_EQ(a > b, d > 0) << show(a) << " " << show(b);
        EXPECT_EQ(a <= b, d <= 0) << show(a) << " " << show(b);
        EXPECT_EQ(a >= b, d >= 0) << show(a) << " " << show(b);
    };
    for (int i = 0; i < 20000; ++i) {
        const double_vintrel a = draw(), b = draw();
        check(a, b);
        // A near twin: the single-precision alignment decides these.
        const double_vintrel twin = raw(a._Value * (1 + 1e-9 * (shape(rng) - 5)), a._ZeroCount);
        // The factor runs from 1 - 5e-9 to 1 + 4e-9, and a shape of 5 makes the twin an exact
        // copy.
        check(a, twin);
        // The same amount in another shape: (5, 9) becomes (5000, 6), so the two agree only after
        // alignment by 10^3.
        const double_vintrel shifted = double_vintrel::make(a._Value * 1000, a._ZeroCount - 3);
        check(a, shifted);
    }
}

// The rule of sums and differences written out: both operands brought to the smaller exponent (by the
// single-precision power of ten below 10^39, the double one above), combined, normalized.
template <class Op> double_vintrel alignedByRule(const double_vintrel& a, const double_vintrel& b, Op op) {
    // Taken in 64 bits, because two int32 exponents can lie further apart than an int32 can hold.
    const int64_t d = static_cast<int64_t>(a._ZeroCount) - b._ZeroCount;
    auto factor = [](int64_t e) {
        return e < 39 ? static_cast<double>(std::pow(10.0f, static_cast<float>(e))) : std::pow(10.0, e);
    };
    double av = a._Value, bv = b._Value;
    // The operand with the larger exponent is scaled up to the smaller one. For (5, 9) and (3, 6),
    // d is 3, a becomes 5000, and a sum yields 5003 at exponent 6.
    if (d > 0) av *= factor(d);
    if (d < 0) bv *= factor(-d);
    return double_vintrel::make(op(av, bv), std::min(a._ZeroCount, b._ZeroCount));
}

TEST(BigNumberArithmetic, SumsAgreeWithTheGroupRuleOnEveryShape) {
    // Sums take shortcuts by exponent distance; they must give what the rule gives: the operand
    // with the larger group count when more than 8 apart, else the aligned sum normalized.
    auto reference = [](const double_vintrel& a, const double_vintrel& b) {
        const int32_t ga = a.GetZeroCount(), gb = b.GetZeroCount();
        // More than 8 apart means the counts differ, so ga > gb needs no case for a tie.
        if (double_vintrel::ZeroDifference(a, b) > 8) return ga > gb ? a : b;
        return alignedByRule(a, b, [](double x, double y) { return x + y; });
    };
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int32_t> exponent(0, 70);
    auto draw = [&]() {
        // A power of ten with a uniform exponent makes each number of digits equally likely. One
        // draw in five is pulled slightly lower, which puts some values just under a digit edge.
        const double m = std::pow(10.0, 12 * unit(rng)) * (unit(rng) < 0.2 ? 0.999999999 : 1.0);
        const int32_t z = exponent(rng);
        if (unit(rng) < 0.15) return double_vintrel(-m); // negative amounts live at exponent 0
        return unit(rng) < 0.5 ? double_vintrel::make(m, z) : raw(m, z);
    };
    std::vector<std::pair<double_vintrel, double_vintrel>> pairs;
    // The longest and shortest texts at every exponent distance: where the group rule turns.
    for (int32_t zb = 0; zb < 6; ++zb)
        for (int32_t d = 0; d <= 50; ++d)
            for (double longest : {999999999999.7, -999999999999.7, 999999999999.4, 99999999999.0})
                for (double shortest : {1.0, 0.2, 9.0}) {
                    // Text length shifts the group distance at the same gap d. With zb = 0 and d =
                    // 12, 999999999999.7 rounds to 17 characters: placed high it has 29 / 3 = 9
                    // groups against 0 and wins outright, placed low it has 5 against 13 / 3 = 4
                    // and is aligned. Both operand orders are tried.
                    pairs.push_back({raw(longest, zb + d), raw(shortest, zb)});
                    pairs.push_back({raw(shortest, zb), raw(longest, zb + d)});
                    pairs.push_back({raw(shortest, zb + d), raw(longest, zb)});
                    pairs.push_back({raw(longest, zb), raw(shortest, zb + d)});
                }
    // Normalized values with mantissas at the edges where their texts gain a digit, 8 to 43 units apart.
    const std::vector<double> edges = {1.0,    99.49999999999, 99.5,     999.9,          9999.49999999,
                                       9999.5, 999999.4999999, 999999.5, 999999999.4999, 999999999.5,
                                       1e9};
    for (int32_t zb : {0, 3, 300})
        for (int32_t d = 9; d <= 45; d += 3)
            for (double x : edges)
                for (double y : edges) {
                    // At zb = 0, d = 24 and y = 1, x = 99.49999999999 reads "99" and has 26 / 3 =
                    // 8 groups, so it is aligned. x = 99.5 reads "100", has 27 / 3 = 9, and is
                    // returned as it is.
                    pairs.push_back({raw(x, zb + d), raw(y, zb)});
                    pairs.push_back({raw(y, zb), raw(x, zb + d)});
                }
    for (int i = 0; i < 20000; ++i)
        pairs.push_back({draw(), draw()});
    for (const auto& [a, b] : pairs) {
        const double_vintrel got = a + b, want = reference(a, b);
        EXPECT_EQ(got._Value, want._Value) << show(a) << " + " << show(b);
        EXPECT_EQ(got._ZeroCount, want._ZeroCount) << show(a) << " + " << show(b);
    }
}

TEST(BigNumberArithmetic, DifferencesAgreeWithTheGroupRuleOnEveryShape) {
    // Differences of normalized values take an inline path; they must give what the rule gives: the
    // aligned difference normalized when fewer than 12 groups apart, else a, or b negated.
    auto reference = [](const double_vintrel& a, const double_vintrel& b) {
        const int32_t ga = a.GetZeroCount(), gb = b.GetZeroCount();
        // Differences give up later than sums, at 12 groups instead of 9. The negated b goes
        // through make() because a negative amount may not keep an exponent: (5, 60) has to become
        // about -5e60 at exponent 0.
        if (double_vintrel::ZeroDifference(a, b) >= 12)
            return ga > gb ? a : double_vintrel::make(-b._Value, b._ZeroCount);
        return alignedByRule(a, b, [](double x, double y) { return x - y; });
    };
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::pair<double_vintrel, double_vintrel>> pairs;
    const std::vector<double> edges = {1.0,    1.0000000001, 99.49999999999, 99.5,
                                       9999.5, 999999.5,     999999999.5,    1e9};
    for (int32_t zb : {0, 3, 300})
        for (int32_t d = 0; d <= 45; d += 3)
            for (double x : edges)
                for (double y : edges) {
                    // Both orders are needed, since a far larger first operand returns a while a
                    // far larger second one returns b negated.
                    pairs.push_back({raw(x, zb + d), raw(y, zb)});
                    pairs.push_back({raw(y, zb), raw(x, zb + d)});
                }
    for (int i = 0; i < 20000; ++i) {
        const double x = std::pow(10.0, 9 * unit(rng)), y = std::pow(10.0, 9 * unit(rng));
        // Multiples of three with mantissas from 1 to 1e9 are already normalized, so raw() feeds
        // the inline path directly.
        const int32_t za = 3 * static_cast<int32_t>(unit(rng) * 40),
                      zb = 3 * static_cast<int32_t>(unit(rng) * 40);
        pairs.push_back({raw(x, za), raw(y, zb)});
        // The tiny remainder at a large exponent must take zeros back from it, one group at a
        // time, until the mantissa reaches 1 or the exponent 0.
        pairs.push_back({raw(x, za), raw(x * (1 + 1e-12 * unit(rng)), za)}); // nearly equal: tiny results
    }
    for (const auto& [a, b] : pairs) {
        const double_vintrel got = a - b, want = reference(a, b);
        EXPECT_EQ(got._Value, want._Value) << show(a) << " - " << show(b);
        EXPECT_EQ(got._ZeroCount, want._ZeroCount) << show(a) << " - " << show(b);
    }
}
