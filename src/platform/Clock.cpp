/*
 * Supplies the local time, real or counted from a fixed start, and converts it to and from file
 * time. Clock::now asks the runtime's ClockService and falls back to the machine's clock without a
 * runtime. The conversions work in ticks since year 1 and shift between the two epochs with the
 * constants below.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/Runtime.h"
#include "platform/Time.h"

namespace platform {

namespace {
constexpr int64_t fileTimeEpochTicks = 504911232000000000; // 1601-01-01 in ticks since 0001-01-01
constexpr int64_t unixEpochTicks = 621355968000000000;     // 1970-01-01 in ticks since 0001-01-01

DateTime realLocalNow() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Seconds and milliseconds come from the same count, so they cannot disagree around a change
    // of second.
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    DateTime dt;
    dt.year = tm.tm_year + 1900;
    dt.month = tm.tm_mon + 1;
    dt.day = tm.tm_mday;
    dt.hour = tm.tm_hour;
    dt.minute = tm.tm_min;
    dt.second = tm.tm_sec;
    dt.millisecond = static_cast<int>(ms % 1000);
    return dt;
}

// Offset of local time from UTC in seconds at the given UTC instant.
long utcOffsetAt(std::time_t utc) {
    std::tm tm{};
    localtime_r(&utc, &tm);
    return tm.tm_gmtoff;
}
} // namespace

ClockService::ClockService(std::optional<DateTime> start, const TimeState* time)
    : start_(start), time_(time) {}

DateTime ClockService::now() const {
    // A fixed clock never reads the machine's time: it is the start plus unscaled play time plus
    // the time advanced.
    if (start_) return start_->plusSeconds((time_ ? time_->unscaledTime : 0.0) + offsetSeconds_);
    DateTime real = realLocalNow();
    return offsetSeconds_ != 0 ? real.plusSeconds(offsetSeconds_) : real;
}

DateTime Clock::now() {
    Runtime* rt = Runtime::current();
    return rt ? rt->clock().now() : realLocalNow();
}

int64_t Clock::toFileTimeUtc(const DateTime& local) {
    int64_t localTicks = local.ticks();
    // Take the offset at the instant this local time names (first guess: as if it were UTC).
    std::time_t guess = static_cast<std::time_t>((localTicks - unixEpochTicks) / DateTime::ticksPerSecond);
    // Two steps, since the offset depends on the UTC instant being sought. At UTC+1, local 12:00
    // is first read as 12:00 UTC; taking off that hour gives 11:00 UTC, and the offset valid then
    // is used.
    long offset = utcOffsetAt(guess - utcOffsetAt(guess));
    return localTicks - int64_t(offset) * DateTime::ticksPerSecond - fileTimeEpochTicks;
}

DateTime Clock::fromFileTimeUtc(int64_t fileTime) {
    int64_t utcTicks = fileTime + fileTimeEpochTicks;
    std::time_t utc = static_cast<std::time_t>((utcTicks - unixEpochTicks) / DateTime::ticksPerSecond);
    // The UTC instant is known here, so one lookup is enough. Whole seconds serve only for that
    // lookup; the ticks keep their fraction.
    return DateTime::fromTicks(utcTicks + int64_t(utcOffsetAt(utc)) * DateTime::ticksPerSecond);
}

} // namespace platform
