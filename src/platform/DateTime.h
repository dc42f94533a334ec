#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date and time of day as the device shows it (no time zone attached).
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static constexpr int64_t ticksPerSecond = 10'000'000;
    // 100-nanosecond ticks since 0001-01-01 00:00:00 of this calendar.
    int64_t ticks() const;
    static DateTime fromTicks(int64_t ticks);
    // Whole days since 0001-01-01.
    int64_t dayNumber() const;
    // 0 = Sunday .. 6 = Saturday.
    int dayOfWeek() const;
    // Seconds from other to this (negative when this is earlier), calendar arithmetic without time zones.
    double secondsSince(const DateTime& other) const;
    DateTime plusSeconds(double seconds) const;

    // "YYYY-MM-DD HH:MM:SS" with a valid date and time; nullopt otherwise.
    static std::optional<DateTime> parse(std::string_view text);
    std::string toString() const;
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    bool operator==(const DateTime&) const = default;
};

} // namespace platform
