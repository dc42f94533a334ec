/*
 * Checks that a default-constructed double_vintrel has zero in both its fields.
 */
#include <gtest/gtest.h>
#include "core/double_vintrel.h"

TEST(Smoke, DefaultBigNumberIsZero) {
    double_vintrel v;
    EXPECT_EQ(v._Value, 0.0);
    EXPECT_EQ(v._ZeroCount, 0);
}
