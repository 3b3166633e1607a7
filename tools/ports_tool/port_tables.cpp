/*
 * Parses CODE=Name port tables into PortEntry lists, merges several lists into one sorted list,
 * and writes that list back out as text lines with names passed through Utf8ToWindows1252.
 */
#include "port_tables.h"

#include <algorithm>
#include <set>

#include "platform/windows1252.h"

namespace quaymark::tools {

bool ReadPortTable(std::string_view text, std::vector<PortEntry>& ports, std::string& error) {
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // The next search starts past the newline; on a last line without one, pos becomes size
        // plus one, which still ends the loop.
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::size_t equals = line.find('=');
        // equals == 0 rejects an empty code, but "ABC=" still gives an entry with an empty name.
        if (equals == std::string_view::npos || equals == 0) {
            error = "line " + std::to_string(lineNumber) + " has no \"=\" after a code";
            // Entries from earlier lines stay in ports.
            return false;
        }
        ports.push_back(
            {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
    }
    return true;
}

std::vector<PortEntry> MergePortTables(const std::vector<std::vector<PortEntry>>& tables) {
    std::vector<PortEntry> merged;
    std::set<std::string, std::less<>> taken;
    for (const std::vector<PortEntry>& table : tables) {
        for (const PortEntry& port : table) {
            // Duplicates are dropped before sorting, so input order picks the winner: {A=x} then
            // {A=y} keeps A=x.
            if (taken.insert(port.code).second) merged.push_back(port);
        }
    }
    std::sort(merged.begin(), merged.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.code < b.code; });
    return merged;
}

std::string IsoPortsBytes(const std::vector<PortEntry>& ports) {
    std::string bytes;
    for (const PortEntry& port : ports) {
        bytes += port.code;
        bytes += '=';
        bytes += Utf8ToWindows1252(port.name);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace quaymark::tools
