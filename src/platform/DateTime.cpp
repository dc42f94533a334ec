/*
 * Converts between calendar fields and 100-nanosecond ticks, and between those fields and text.
 * Both directions pass through a signed day count: daysFromCivil and civilFromDays work from 1970,
 * and unixEpochDay shifts that to the count from year 1 that ticks uses. Time arithmetic goes to
 * ticks and back through fromTicks, which keeps whole milliseconds.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {
constexpr int64_t unixEpochDay = 719162; // 1970-01-01 counted from 0001-01-01

// Days since 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years run from March here, so a leap day falls at the year's end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Division rounding down, where C++ rounds towards zero. Tick -1 thus becomes millisecond -1, day
// -1 and 86399999 ms of that day, not a negative time.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

bool DateTime::isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::daysInMonth(int y, int m) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

int64_t DateTime::dayNumber() const {
    return daysFromCivil(year, month, day) + unixEpochDay;
}

int64_t DateTime::ticks() const {
    int64_t secs = dayNumber() * 86400 + hour * 3600 + minute * 60 + second;
    return secs * ticksPerSecond + int64_t(millisecond) * 10000;
}

DateTime DateTime::fromTicks(int64_t t) {
    int64_t totalMs = floorDiv(t, 10000);
    int64_t days = floorDiv(totalMs, 86400000);
    int64_t msOfDay = totalMs - days * 86400000;
    DateTime dt;
    civilFromDays(days - unixEpochDay, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(msOfDay / 3600000);
    dt.minute = static_cast<int>(msOfDay / 60000 % 60);
    dt.second = static_cast<int>(msOfDay / 1000 % 60);
    dt.millisecond = static_cast<int>(msOfDay % 1000);
    return dt;
}

int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    int64_t n = dayNumber() + 1;
    // Day 0 gives 1, Monday; the second modulo keeps days before year 1 within 0 to 6.
    return static_cast<int>(((n % 7) + 7) % 7);
}

double DateTime::secondsSince(const DateTime& other) const {
    return double(ticks() - other.ticks()) / double(ticksPerSecond);
}

DateTime DateTime::plusSeconds(double seconds) const {
    // Rounds to a whole tick, then fromTicks drops the part below a millisecond: 0.0015 s moves
    // midnight by 1 ms.
    return fromTicks(ticks() + static_cast<int64_t>(std::llround(seconds * double(ticksPerSecond))));
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS".
    if (text.size() != 19) return std::nullopt;
    // Reads n digits at a fixed place; the length check above keeps the index in range. Signs and
    // spaces are refused.
    auto digits = [&](size_t at, size_t n, int& out) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        out = v;
        return true;
    };
    DateTime dt;
    if (!digits(0, 4, dt.year) || text[4] != '-' || !digits(5, 2, dt.month) || text[7] != '-' ||
        !digits(8, 2, dt.day) || text[10] != ' ' || !digits(11, 2, dt.hour) || text[13] != ':' ||
        !digits(14, 2, dt.minute) || text[16] != ':' || !digits(17, 2, dt.second))
        return std::nullopt;
    // The month is checked before the day.
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
        dt.day > daysInMonth(dt.year, dt.month) || dt.hour > 23 || dt.minute > 59 || dt.second > 59)
        return std::nullopt;
    return dt;
}

std::string DateTime::toString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

} // namespace platform
