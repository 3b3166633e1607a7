#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/reference_data.h"

namespace quaymark::tools {

// A readable port table of the project: one port a line as CODE=Name, names
// in UTF-8, lines that start with "#" and blank lines skipped. Returns false
// with the line's fault in error.
bool ReadPortTable(std::string_view text, std::vector<PortEntry>& ports, std::string& error);

// The tables merged, sorted by code: of a code found in more than one table,
// or twice in one, the first entry wins.
std::vector<PortEntry> MergePortTables(const std::vector<std::vector<PortEntry>>& tables);

// The bytes of ISOPorts.dat: CODE=Name lines in Windows-1252 with CR LF line
// ends. Names the code page cannot hold get "?" for the missing characters.
std::string IsoPortsBytes(const std::vector<PortEntry>& ports);

}  // namespace quaymark::tools
