#pragma once
#include <cstdint>
#include <vector>
#include "core/double_vintrel.h"

// Integer powers of one big-number base, remembered. The medal costs and attacks raise the same few
// bases to thousands of neighbouring exponents on every row refresh, and past the single-precision
// range `^` works by one multiplication per unit of the exponent. Every entry is bit-identical to
// `base ^ n`: below that range the entry is `base ^ n` itself; above it the repeated products are
// carried forward one step per exponent, checked once against `^` where they take over.
class PowerTable {
  public:
    explicit PowerTable(double_vintrel base);

    // base ^ n.
    double_vintrel get(int32_t n);

    // Exponents up to this are remembered. Above it (levels far beyond any reachable) the power is
    // worked out by repeated squaring: the unit-by-unit product would take billions of steps for a
    // hand-edited level, and its last bits are not worth a frozen game.
    static constexpr int32_t maxRemembered = 1 << 20;

  private:
    void extendTo(int32_t n);

    double_vintrel base;
    std::vector<double_vintrel> values;
    bool chaining = false;      // entries are now carried forward from the last one
    bool chainMismatch = false; // the products did not match `^`: every entry comes from `^`
};
