#pragma once

#include "platform/date_time_style.h"

namespace quaymark {

// Long date and short time in the form of the user's locale; the core's fixed
// form when no locale is configured.
DateTimeStyle LocaleDateTimeStyle();

}  // namespace quaymark
