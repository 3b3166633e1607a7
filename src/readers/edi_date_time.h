#pragma once

#include <string>
#include <string_view>

#include "platform/date_time_style.h"

namespace quaymark {

// Text of an EDIFACT date/time value by its format code: 101 (YYMMDD) and
// 102 (CCYYMMDD) give the long date; 201 (YYMMDDHHMM), 203 (CCYYMMDDHHMM) and
// 204 (CCYYMMDDHHMMSS) add three blanks and the short time; 301
// (YYMMDDHHMMZZZ) and 303 (CCYYMMDDHHMMZZZ) add the zone in parentheses. Any other code is read as
// 201. Empty when the parts are not numbers.
std::string FormatEdiDateTime(std::string_view value, std::string_view formatCode,
                              const DateTimeStyle& style);

}  // namespace quaymark
