#pragma once

#include <ctime>
#include <string>

#include "reports/print_layout.h"
#include "session/workspace.h"

namespace quaymark {

// The header and footer texts of the loaded plan on every printed page: its
// header lines, its file name, the program's version and the moment of
// printing as given.
PageHeaderTexts PlanHeaderTexts(const Workspace& workspace, std::string version,
                                std::string printedDate, std::string printedTime);
// The same printed at moment, in local time: the one date and time format of
// every page footer, window or command line ("2026-12-13", "19:14").
PageHeaderTexts PlanHeaderTextsAt(const Workspace& workspace, std::string version,
                                  std::time_t moment);

}  // namespace quaymark
