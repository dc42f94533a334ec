#pragma once
#include <cstdint>
#include <optional>

#include "platform/DateTime.h"

namespace platform {

struct TimeState;

// The device's local clock. Fixed at a start time (--clock), it then runs with play time; otherwise it is the
// real local clock. "Away" time moves it forward as if the player had left the game that long.
class ClockService {
  public:
    ClockService(std::optional<DateTime> start, const TimeState* time);
    DateTime now() const;
    void advance(double seconds) { offsetSeconds_ += seconds; }
    double offsetSeconds() const { return offsetSeconds_; }
    bool fixed() const { return start_.has_value(); }

  private:
    std::optional<DateTime> start_;
    const TimeState* time_;
    double offsetSeconds_ = 0;
};

class Clock {
  public:
    static DateTime now();
    // File time (100-ns ticks since 1601-01-01 UTC) of a local time, and back, through the machine's time
    // zone.
    static int64_t toFileTimeUtc(const DateTime& local);
    static DateTime fromFileTimeUtc(int64_t fileTime);
};

} // namespace platform
