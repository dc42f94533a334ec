/*
 * Fills a table of powers in exponent order, so that values[n] holds the power n. get extends it
 * up to the exponent asked for and returns the entry; negative and very large exponents bypass the
 * table. extendTo starts by computing entries with the ^ operator and can switch once to
 * multiplying the last entry by base.
 */
#include "core/PowerTable.h"
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

bool sameBits(const double_vintrel& a, const double_vintrel& b) {
    return std::memcmp(&a._Value, &b._Value, sizeof(double)) == 0 && a._ZeroCount == b._ZeroCount;
}

// True when the value is certainly beyond the largest single-precision float, which a power below
// that range never is.
bool beyondSingleRange(const double_vintrel& v) {
    if (!(v._Value > 0.0)) return false;
    // The magnitude is the log of _Value plus _ZeroCount: 5 with 40 gives about 40.7, above the
    // 38.5 of FLT_MAX.
    return std::log10(v._Value) + static_cast<double>(v._ZeroCount) >
           std::log10(static_cast<double>(FLT_MAX));
}

} // namespace

PowerTable::PowerTable(double_vintrel base) : base(base) {}

double_vintrel PowerTable::get(int32_t n) {
    if (n < 0) return base ^ n;
    if (n > maxRemembered) {
        double_vintrel result(1.0);
        double_vintrel square = base;
        for (uint32_t e = static_cast<uint32_t>(n); e != 0; e >>= 1) {
            // Each set bit of the exponent multiplies in its square: binary 1101 takes the powers
            // 1, 4 and 8.
            if (e & 1u) result = result * square;
            if (e > 1) square = square * square;
        }
        return result;
    }
    if (static_cast<size_t>(n) >= values.size()) extendTo(n);
    return values[static_cast<size_t>(n)];
}

void PowerTable::extendTo(int32_t n) {
    values.reserve(static_cast<size_t>(n) + 1);
    while (values.size() <= static_cast<size_t>(n)) {
        const int32_t m = static_cast<int32_t>(values.size());
        if (chaining) {
            values.push_back(values.back() * base);
            continue;
        }
        const double_vintrel direct = base ^ m;
        // The comparison runs for one entry: its outcome sets one of the two flags, and either
        // keeps this branch from running again.
        if (!chainMismatch && m >= 2 && base._ZeroCount == 0 && beyondSingleRange(direct)) {
            // `^` has left single precision: from here on it is base * base * base ... step by step.
            double_vintrel product = base * base;
            for (int32_t i = 2; i < m; ++i)
                product = product * base;
            if (sameBits(product, direct))
                chaining = true;
            else
                chainMismatch = true;
        }
        values.push_back(direct);
    }
}
