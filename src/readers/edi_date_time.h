#pragma once

#include <string>
#include <string_view>

#include "platform/date_time_style.h"

namespace quaymark {

// Text of an EDIFACT date/time value (YYMMDD[HHMM]) with format code 101
// (date only), 201 (date and time) or 301 (date, time and zone): the long date,
// then three blanks and the short time unless the code is 101, then the zone
// in parentheses for 301. Empty when the parts are not numbers. A 203 value
// (century included) is cut as if it were 201, as senders rely on.
std::string FormatEdiDateTime(std::string_view value, std::string_view formatCode,
                              const DateTimeStyle& style);

}  // namespace quaymark
