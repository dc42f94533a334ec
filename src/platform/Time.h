#pragma once
#include <cstdint>

namespace platform {

// Frame clock of the runtime. Game time is scaled (the scale stays 1 in this game), unscaled time is real
// play time; both advance by the frame's delta at the start of each frame.
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

class Time {
  public:
    static float deltaTime();
    static float time();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static int64_t frameCount();
    // Double-precision game time, for code that must not lose precision over long runs.
    static double timeAsDouble();
};

} // namespace platform
