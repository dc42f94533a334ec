#pragma once
#include <cstdint>

namespace platform {

// A small fast generator (PCG32) with the game's conventions: integers in [a, b), reals in [a, b].
class RandomGenerator {
  public:
    explicit RandomGenerator(uint64_t seed = 0x853c49e6748fea9bull);
    uint32_t next();
    // Uniform integer in [a, b); a when b <= a.
    int range(int a, int b);
    // Uniform real in [a, b], both ends possible.
    float range(float a, float b);
    // Uniform real in [0, 1].
    float value();

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// The game's one global random source, seeded by --seed (or the clock).
class Random {
  public:
    static int range(int a, int b);
    static float range(float a, float b);
    static float value();
    static void initState(uint64_t seed);
    // A new generator for one shuffle: seeded from the time, or derived from --seed so seeded runs repeat.
    static RandomGenerator freshGenerator();
};

} // namespace platform
