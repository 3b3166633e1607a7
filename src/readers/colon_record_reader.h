#pragma once

#include <string_view>

#include "readers/read_report.h"

namespace quaymark {

// Reads a colon-record file (first record "00:BAPLIE:"); path is the full
// name its messages give.
ReadReport DecodeChina(std::string_view bytes, std::string_view path, ReadTarget& target);

}  // namespace quaymark
