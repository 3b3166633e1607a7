#pragma once

#include <functional>

#include "cli/cli_command.h"

namespace quaymark {

// Runs draw inside a windowless Qt application: fonts, PDF pages and images
// come from Qt's drawing layer, which wants one. Qt's own notes stay quiet;
// its errors go to standard error.
int RunWithDrawing(CommandRun& run, const std::function<int()>& draw);

}  // namespace quaymark
