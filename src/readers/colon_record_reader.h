#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"
#include "platform/workspace.h"
#include "readers/baplie_reader.h"

namespace quaymark {

// Reads a colon-record file (first record "00:BAPLIE:"), given as its records
// split at the apostrophe. workspace.currentFileName holds the full path.
DecodeResult DecodeChina(Workspace& workspace, Shell& shell,
                         const std::vector<std::string_view>& records);

}  // namespace quaymark
