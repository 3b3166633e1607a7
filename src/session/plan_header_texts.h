#pragma once

#include <string>

#include "reports/print_layout.h"
#include "session/workspace.h"

namespace quaymark {

// The header and footer texts of the loaded plan on every printed page: its
// header lines, its file name, the program's version and the moment of
// printing as given.
PageHeaderTexts PlanHeaderTexts(const Workspace& workspace, std::string version,
                                std::string printedDate, std::string printedTime);

}  // namespace quaymark
