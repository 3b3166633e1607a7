#pragma once

#include <string_view>

#include "readers/read_report.h"

namespace quaymark {

// Decodes a BAPLIE file already in memory into target.store and reports how it
// went; path is the name its messages give. It never touches a window, the
// configuration or another file.
ReadReport DecodeBaplie(std::string_view bytes, std::string_view path, ReadTarget& target);

// True when the bytes are a colon-record file (first record "00:BAPLIE:"),
// which the BAPLIE menu hands to its own reader.
bool IsColonRecordFile(std::string_view bytes);

// The message pane text of the header: each non-empty header line 0..26 + CR LF.
std::string HeaderPaneText(const CargoStore& store);

}  // namespace quaymark
