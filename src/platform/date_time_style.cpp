/*
 * Builds the fixed English long-date and 24-hour short-time texts that FixedDateTimeStyle packs
 * into a DateTimeStyle.
 */
#include "platform/date_time_style.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace quaymark {

namespace {

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// "Saturday, 12 May 2007"; an impossible date gives an empty text.
std::string FixedLongDate(int year, int month, int day) {
    // A rough range check comes before building the chrono date; ok() then rejects dates such as
    // 31 April, or 29 February outside a leap year.
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) return {};
    // c_encoding gives 0 for Sunday, which matches the order of kWeekdays.
    const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(date)).c_encoding();
    // The day is not padded: 2 May gives "2 May".
    return std::string(kWeekdays[weekday]) + ", " + std::to_string(day) + " " + kMonths[month - 1] +
           " " + std::to_string(year);
}

// "12:30", hours of the 24-hour clock.
std::string FixedShortTime(int hour, int minute) {
    char text[32];
    // Both fields are padded to two digits: 9 and 5 give "09:05".
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

}  // namespace

DateTimeStyle FixedDateTimeStyle() { return DateTimeStyle{FixedLongDate, FixedShortTime}; }

}  // namespace quaymark
