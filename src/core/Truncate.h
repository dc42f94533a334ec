#pragma once
#include <cstdint>

// Float-to-integer conversions of the game: truncation toward zero, clamped to the integer's
// range first (a plain cast of an out-of-range or NaN value is undefined); NaN gives 0.
class Truncate {
  public:
    // (int) x for a float or double.
    static int32_t toInt32(double x) {
        if (!(x == x)) return 0;
        if (x >= 2147483647.0) return INT32_MAX;
        if (x <= -2147483648.0) return INT32_MIN;
        return static_cast<int32_t>(x);
    }
    // (long) x for a float or double.
    static int64_t toInt64(double x) {
        if (!(x == x)) return 0;
        if (x >= 9223372036854775807.0) return INT64_MAX;
        if (x <= -9223372036854775808.0) return INT64_MIN;
        return static_cast<int64_t>(x);
    }
};
