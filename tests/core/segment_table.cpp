/*
 * Reads a UN/EDIFACT directory file line by line into a tree of SegmentTableEntry, and checks a
 * message's tags against that tree. Each "Segment group" line opens a nested group on the stack
 * `open`. A segment line is added to the innermost open group, and the corner characters after it
 * close that many groups. CheckSegmentOrder walks the tree with Match, which takes tags greedily
 * and never backtracks.
 */
#include "segment_table.h"

#include <regex>

#include "platform/file_helpers.h"

namespace quaymark::test {

namespace {

// Group corners that close: '+' in the plain-text tables, the box-drawing
// corners of code page 437 in the older ones.
int ClosedGroups(const std::string& tail) {
    int closed = 0;
    for (char c : tail) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '+' || byte == 0xD9 || byte == 0xC1) ++closed;
    }
    return closed;
}

// Advances `at` past the tags that fit the group's children in order. On a miss it fills `error`
// and returns false.
bool Match(const SegmentTableEntry& group, const std::vector<std::string>& tags, std::size_t& at,
           std::string& error) {
    for (const SegmentTableEntry& child : group.children) {
        int count = 0;
        // Takes up to `repeat` tags in a row that equal the child's first tag. A group child is
        // entered by recursion when the next tag is the group's first tag.
        while (at < tags.size() && tags[at] == child.FirstTag() && count < child.repeat) {
            if (child.group) {
                if (!Match(child, tags, at, error)) return false;
            } else {
                ++at;
            }
            ++count;
        }
        // For example, a mandatory BGM child with tags {UNH, DTM} and at == 1 gives "mandatory BGM
        // missing at segment 1 (DTM)".
        if (child.mandatory && count == 0) {
            error = "mandatory " + (child.group ? "group of " + child.FirstTag() : child.tag) +
                    " missing at segment " + std::to_string(at) +
                    (at < tags.size() ? " (" + tags[at] + ")" : "");
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<SegmentTableEntry> ReadSegmentTable(const std::filesystem::path& file) {
    const FileRead read = ReadFile(file);
    if (!read.Ok()) return std::nullopt;
    const std::string& bytes = read.bytes;
    // Captures the tag, the status (M or C), the maximum repeat, and the rest of the line, which
    // holds any group-closing corners.
    static const std::regex segment(R"(^\d{4,5}\s+([A-Z]{3})\s.*\s([MC])\s+(\d+)(.*)$)");
    static const std::regex group(R"(^\d{4,5}\s+\S+ Segment group\s+\d+\s+\S+\s([MC])\s+(\d+))");
    SegmentTableEntry message;
    message.group = true;
    // The stack of groups still open, with the whole message always at the bottom. The pointer to
    // a new group stays valid because, while it is open, only its own children vector grows.
    std::vector<SegmentTableEntry*> open = {&message};
    bool inTable = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch m;
        if (std::regex_search(line, m, group)) {
            SegmentTableEntry entry;
            entry.group = true;
            entry.mandatory = m[1] == "M";
            entry.repeat = std::stoi(m[2]);
            open.back()->children.push_back(entry);
            open.push_back(&open.back()->children.back());
            continue;
        }
        if (!std::regex_search(line, m, segment)) continue;
        // Segment lines before UNH are skipped. The table starts at UNH.
        if (m[1] == "UNH") inTable = true;
        if (!inTable) continue;
        SegmentTableEntry entry;
        entry.tag = m[1];
        entry.mandatory = m[2] == "M";
        entry.repeat = std::stoi(m[3]);
        open.back()->children.push_back(entry);
        // A line ending two nested groups carries two corners, so two groups are popped. The root
        // is never popped.
        for (int closed = ClosedGroups(m[4]); closed > 0 && open.size() > 1; --closed)
            open.pop_back();
        // UNT ends the message, so any later lines are ignored.
        if (m[1] == "UNT") break;
    }
    // A file with no table yields nothing rather than an empty message.
    if (message.children.empty()) return std::nullopt;
    return message;
}

std::string CheckSegmentOrder(const SegmentTableEntry& message,
                              const std::vector<std::string>& tags) {
    std::size_t at = 0;
    std::string error;
    if (!Match(message, tags, at, error)) return error;
    // Every part of the tree was satisfied but tags remain, so the first leftover tag is reported.
    if (at < tags.size())
        return "segment " + std::to_string(at) + " (" + tags[at] + ") out of place";
    return {};
}

}  // namespace quaymark::test
