#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>
#include "core/PowerTable.h"

namespace {

bool sameBits(const double_vintrel& a, const double_vintrel& b) {
    return std::memcmp(&a._Value, &b._Value, sizeof(double)) == 0 && a._ZeroCount == b._ZeroCount;
}

// Exponents in the order a caller may ask for them: jumps ahead, then back, then every one.
std::vector<int32_t> exponents() {
    std::vector<int32_t> out = {2500, 0, 1, 2, 700, 300};
    for (int32_t n = 0; n <= 400; ++n)
        out.push_back(n);
    for (int32_t n = 401; n <= 2600; n += 7)
        out.push_back(n);
    return out;
}

TEST(PowerTableTest, EveryEntryIsBitIdenticalToThePower) {
    // The cost and attack growth rates, and bases that leave or never reach single precision.
    const double bases[] = {1.14, 1.125, 1.115, 1.4, 2.0, 10.0, 0.5, 1.0, 7.5e8};
    for (double b : bases) {
        PowerTable table{double_vintrel(b)};
        const double_vintrel base(b);
        for (int32_t n : exponents()) {
            const double_vintrel expected = base ^ n;
            const double_vintrel got = table.get(n);
            ASSERT_TRUE(sameBits(got, expected))
                << b << "^" << n << ": (" << got._Value << ", " << got._ZeroCount << ") vs ("
                << expected._Value << ", " << expected._ZeroCount << ")";
        }
    }
}

TEST(PowerTableTest, NegativeExponentIsThePowerItself) {
    PowerTable table{double_vintrel(1.4)};
    for (int32_t n : {-1, -5})
        EXPECT_TRUE(sameBits(table.get(n), double_vintrel(1.4) ^ n)) << n;
}

// Beyond what is remembered the power is close to the true one and quick to get.
TEST(PowerTableTest, HugeExponentIsFiniteAndClose) {
    PowerTable table{double_vintrel(1.115)};
    for (int32_t n : {PowerTable::maxRemembered + 1, 400000000, 2147483647}) {
        const double_vintrel v = table.get(n);
        ASSERT_TRUE(std::isfinite(v._Value)) << n;
        const double log10Value = std::log10(v._Value) + v._ZeroCount;
        EXPECT_NEAR(log10Value / (n * std::log10(1.115)), 1.0, 1e-6) << n;
    }
}

} // namespace
