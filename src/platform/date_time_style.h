#pragma once

#include <functional>
#include <string>

namespace quaymark {

// Dates and times as the user reads them. The core writes a fixed readable
// form; the desktop program plugs in the locale's long date and short time.
struct DateTimeStyle {
    std::function<std::string(int year, int month, int day)> longDate;
    std::function<std::string(int hour, int minute)> shortTime;
};
DateTimeStyle FixedDateTimeStyle();

}  // namespace quaymark
