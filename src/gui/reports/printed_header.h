#pragma once

#include "reports/print_layout.h"

namespace quaymark {

struct Workspace;

// The page header and footer texts of the loaded plan as printed now: the
// program's version and the user's short date and time of this moment.
PageHeaderTexts PrintedPlanHeader(const Workspace& workspace);

}  // namespace quaymark
