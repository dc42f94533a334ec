/*
 * Pins the exact text that NumberFormat makes of floats, doubles, integers and flags, and the
 * integer cuts of Truncate. The floating-point tables share one rule: a value is first read at a
 * limited number of significant decimal digits, seven for float and fifteen for double, and
 * rounding to the requested decimals then works on those digits, with halves going away from zero.
 * Expected strings therefore follow the shortened decimal reading and not the exact binary value.
 */
#include "core/NumberFormat.h"
#include "core/Truncate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");
} // namespace

TEST(NumberFormat, FloatTextHasUpToSevenSignificantDigits) {
    struct Case {
        float v;
        const char* want;
    };
    // Neither 0.6 nor 10.2 has an exact float form, but seven digits hide the difference.
    const float skillValue = 6.0f + 7 * 0.6f; // a skill's basic value plus seven increments
    for (const auto& c : std::vector<Case>{{100000.0f, "100000"},
                                           {skillValue, "10.2"},
                                           {10.200001f, "10.2"},
                                           {20.0f, "20"},
                                           {0.7f, "0.7"},
                                           {0.12f, "0.12"},
                                           {1.1f, "1.1"},
                                           {0.1f + 0.2f, "0.3"},
                                           {-2.5f, "-2.5"},
                                           {0.0f, "0"},
                                           {-0.0f, "0"},
                                           {1234567.0f, "1234567"},
                                           {12345678.0f, "1.234568E+07"},
                                           {1e7f, "1E+07"},
                                           {0.0001f, "0.0001"},
                                           {0.00001f, "1E-05"},
                                           {1.5e-7f, "1.5E-07"},
                                           {3.4028235e38f, "3.402823E+38"},
                                           {1234567.5f, "1234568"}, // a tie, away from zero
                                           {0.49f, "0.49"}}) {
        // Plain notation lasts while the whole part fits in seven digits: 1234567 stays as it is
        // and 12345678 becomes 1.234568E+07. At the small end 0.0001 is still plain and 0.00001
        // becomes 1E-05. Negative zero loses its sign.
        EXPECT_EQ(NumberFormat::floatText(c.v), c.want) << c.want;
    }
    EXPECT_EQ(NumberFormat::floatText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::floatText(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(NumberFormat::floatText(std::nanf("")), "NaN");
}

TEST(NumberFormat, DoubleTextHasUpToFifteenSignificantDigits) {
    struct Case {
        double v;
        const char* want;
    };
    for (const auto& c : std::vector<Case>{{123456, "123456"},
                                           {0.1, "0.1"},
                                           {0.1 + 0.2, "0.3"},
                                           {1e15, "1E+15"},
                                           {999999999999999, "999999999999999"},
                                           {123456789012345.6, "123456789012346"},
                                           {1e300, "1E+300"},
                                           {-1.5e-7, "-1.5E-07"},
                                           {15.84000038266182, "15.8400003826618"},
                                           {0.49000000953674316, "0.490000009536743"},
                                           {kInf, "Infinity"},
                                           {kNaN, "NaN"}}) {
        // Here the limit is fifteen digits: 999999999999999 stays plain and 1e15, with sixteen,
        // takes an exponent. 0.49000000953674316 is 0.49f widened to double, so digits that
        // floatText hides show up.
        EXPECT_EQ(NumberFormat::doubleText(c.v), c.want) << c.want;
    }
}

TEST(NumberFormat, GroupedFormsRoundHalvesAwayFromZeroOnTheirDigits) {
    struct Case {
        double v;
        const char* n0;
        const char* n2;
    };
    for (const auto& c : std::vector<Case>{
             {1234567.8, "1,234,568", "1,234,567.80"},
             {12.5, "13", "12.50"},
             {-12.5, "-13", "-12.50"},
             {2.5, "3", "2.50"},
             {0.4, "0", "0.40"},
             {-0.4, "0", "-0.40"},
             {-0.001, "0", "0.00"},
             {999.5, "1,000", "999.50"},
             {5, "5", "5.00"},
             {12.3456, "12", "12.35"},
             {1.005, "1", "1.01"}, // 1.00499999999999989... reads 1.00500000000000
             {0.005, "0", "0.01"},
             {999.4999999999999, "1,000", "999.50"},
             {1e20, "100,000,000,000,000,000,000", "100,000,000,000,000,000,000.00"},
             {0, "0", "0.00"},
         }) {
        // The sixteen digits of 999.4999999999999 shorten to 999.500000000000, and without
        // decimals that half then goes up to 1,000. The minus sign stays only when a nonzero digit
        // is left: -0.4 gives 0 with no decimals but -0.40 with two.
        EXPECT_EQ(NumberFormat::n0(c.v), c.n0) << c.n0;
        EXPECT_EQ(NumberFormat::n2(c.v), c.n2) << c.n2;
    }
    EXPECT_EQ(NumberFormat::n0(kInf), "Infinity");
    // wholeDigits rounds the same way but gives bare digits, with neither group separators nor
    // sign, so -3.5 gives 4 and a caller that needs the sign must add it.
    EXPECT_EQ(NumberFormat::wholeDigits(1234567.5), "1234568");
    EXPECT_EQ(NumberFormat::wholeDigits(-3.5), "4");
}

TEST(NumberFormat, FloatFormsJudgeTheirSevenDigits) {
    struct Case {
        float v;
        const char* n0;
        const char* n2;
    };
    for (const auto& c : std::vector<Case>{{12.5f, "13", "12.50"},
                                           {1234567.5f, "1,234,568", "1,234,568.00"},
                                           {99.995f, "100", "100.00"},
                                           {0.125f, "0", "0.13"},
                                           {-7.5f, "-8", "-7.50"}}) {
        // 1234567.5f uses up its seven digits in the whole part, so it reads 1234568 and the
        // two-decimal form ends in .00, not .50. 99.995f reads 99.99500, whose half goes up to
        // 100.00.
        EXPECT_EQ(NumberFormat::n0Float(c.v), c.n0) << c.n0;
        EXPECT_EQ(NumberFormat::n2Float(c.v), c.n2) << c.n2;
    }
    struct Fixed {
        float v;
        int decimals;
        const char* want;
    };
    for (const auto& c : std::vector<Fixed>{{150.0f, 0, "150"},
                                            {99.5f, 1, "99.5"},
                                            {99.95f, 1, "100.0"}, // 99.949997 reads 99.95000
                                            {2.5f, 0, "3"},
                                            {29.99f, 0, "30"},
                                            {-0.2f, 0, "0"},
                                            {0.05f, 1, "0.1"},
                                            {16.66667f, 1, "16.7"},
                                            {1234567.0f, 0, "1234567"}}) {
        // Unlike the n0 and n2 forms, fixedFloat puts in no group separators, as 1234567 shows.
        // The requested decimals are kept even when zero, as in 100.0.
        EXPECT_EQ(NumberFormat::fixedFloat(c.v, c.decimals), c.want) << c.want;
    }
}

TEST(NumberFormat, IntegersAndFlags) {
    struct Case {
        int64_t v;
        const char* want;
    };
    for (const auto& c : std::vector<Case>{{0, "0"},
                                           {999, "999"},
                                           {1000, "1,000"},
                                           {-1234567, "-1,234,567"},
                                           {INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        // The magnitude of INT64_MIN is one above INT64_MAX, so negating it as int64_t would
        // overflow; its row covers that edge.
        EXPECT_EQ(NumberFormat::n0Int(c.v), c.want);
    }
    EXPECT_EQ(NumberFormat::boolText(true), "True");
    EXPECT_EQ(NumberFormat::boolText(false), "False");
}

TEST(Truncate, ClampsBeforeCutting) {
    struct Case {
        double v;
        int32_t want;
    };
    for (const auto& c : std::vector<Case>{{2.9, 2},
                                           {-2.9, -2},
                                           {3e9, INT32_MAX},
                                           {-3e9, INT32_MIN},
                                           {kInf, INT32_MAX},
                                           {-kInf, INT32_MIN},
                                           {kNaN, 0},
                                           {2147483647.5, INT32_MAX}}) {
        // Converting a double that doesn't fit the target integer is undefined behaviour in C++,
        // so range and NaN have to be dealt with before the cast. Values in range drop their
        // fraction toward zero: -2.9 gives -2.
        EXPECT_EQ(Truncate::toInt32(c.v), c.want) << c.v;
    }
    // 1.3e17 has an exact double form, so plain equality holds; 1e19 exceeds the int64_t maximum
    // of about 9.22e18 and is clamped.
    EXPECT_EQ(Truncate::toInt64(1.3e17), 130000000000000000);
    EXPECT_EQ(Truncate::toInt64(1e19), INT64_MAX);
    EXPECT_EQ(Truncate::toInt64(kNaN), 0);
}
