#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quaymark::test {

// A message's segment table as a UN/EDIFACT directory prints it: segments
// and segment groups with their status and maximum repeat.
struct SegmentTableEntry {
    bool group = false;
    std::string tag;  // a segment's tag; empty for a group
    bool mandatory = false;
    int repeat = 1;
    std::vector<SegmentTableEntry> children;
    const std::string& FirstTag() const { return group ? children.front().FirstTag() : tag; }
};

// The table of a directory message file (BAPLIE_D.13B, BAPLIE_D.95B), as the
// group of the whole message; nothing when the file holds none.
std::optional<SegmentTableEntry> ReadSegmentTable(const std::filesystem::path& file);

// The tags of a message from UNH to UNT, checked for order, repeats and
// mandatory segments: empty when they fit, else where they stop fitting.
std::string CheckSegmentOrder(const SegmentTableEntry& message,
                              const std::vector<std::string>& tags);

}  // namespace quaymark::test
