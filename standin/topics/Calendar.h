#pragma once

#include <cstdint>

// Days and hours of the server's clock, in UTC: what the career's daily and weekly rewards go by.
namespace standin::Calendar {

inline constexpr std::int64_t DayMs = 24 * 3600 * 1000;

inline std::int64_t DayIndex(std::int64_t now)
{
    return now / DayMs;
}

// 0 Sunday ... 6 Saturday; 1970-01-01 was a Thursday.
inline int DayOfWeek(std::int64_t now)
{
    return static_cast<int>((DayIndex(now) + 4) % 7);
}

// Weeks start on Monday.
inline std::int64_t WeekIndex(std::int64_t now)
{
    return (DayIndex(now) + 3) / 7;
}

inline int MinuteOfDay(std::int64_t now)
{
    return static_cast<int>(now % DayMs / 60000);
}

} // namespace standin::Calendar
