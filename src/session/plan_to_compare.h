#pragma once

#include <string>

#include "session/workspace.h"

namespace quaymark {

// Reads the plan at path into store, a store of its own beside the loaded
// plan's, with the readers of the File menu's BAPLIE entry (a colon-record
// file by its own). The loaded plan, the panes, the log and the recent list
// stay as they are. Returns why the file gave no plan, or an empty text.
std::string ReadPlanToCompare(const Workspace& workspace, const std::string& path,
                              CargoStore& store);

}  // namespace quaymark
