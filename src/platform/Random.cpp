/*
 * Implements a PCG32 generator and the static Random calls that forward to one shared instance:
 * the current runtime's, or a fixed-seed fallback when there is no runtime. Every next call
 * advances the state, so results depend on the order of calls.
 */
#include "platform/Random.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace platform {

RandomGenerator::RandomGenerator(uint64_t seed) {
    // PCG32 seeding: stream from the seed's mix, then advance twice.
    inc_ = ((seed ^ 0xda3e39cb94b95bdbull) << 1u) | 1u;
    state_ = 0;
    next();
    state_ += seed;
    next();
}

uint32_t RandomGenerator::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by the top five bits of the old state. The mask makes the left shift 0 when
    // rot is 0, since a shift by 32 is undefined.
    return (xorshifted >> rot) | (xorshifted << ((~rot + 1u) & 31u));
}

int RandomGenerator::range(int a, int b) {
    // An empty range returns before drawing, so it leaves the sequence untouched.
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Scales by multiplying instead of a modulo: with span 6, a draw of 0x80000000 gives 3.
    uint64_t pick = (uint64_t(next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(pick));
}

float RandomGenerator::value() {
    // 24 random bits onto [0, 1], both ends reachable.
    return static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF);
}

float RandomGenerator::range(float a, float b) {
    float t = value();
    float r = a + (b - a) * t;
    float lo = std::min(a, b), hi = std::max(a, b);
    return std::clamp(r, lo, hi);
}

namespace {
RandomGenerator& global() {
    static RandomGenerator fallback(0x1234567u);
    Runtime* rt = Runtime::current();
    return rt ? rt->random() : fallback;
}
} // namespace

int Random::range(int a, int b) {
    return global().range(a, b);
}
float Random::range(float a, float b) {
    return global().range(a, b);
}
float Random::value() {
    return global().value();
}
void Random::initState(uint64_t seed) {
    global() = RandomGenerator(seed);
}

RandomGenerator Random::freshGenerator() {
    Runtime* rt = Runtime::current();
    return rt ? rt->freshGenerator() : RandomGenerator(0x5eed);
}

} // namespace platform
