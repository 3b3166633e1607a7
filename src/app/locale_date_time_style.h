#pragma once

#include "platform/workspace.h"

namespace quaymark {

// Long date and short time in the form of the user's locale.
DateTimeStyle LocaleDateTimeStyle();

}  // namespace quaymark
