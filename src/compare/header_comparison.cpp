#include "compare/header_comparison.h"

#include <string_view>

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// Message type identifier, version, release, controlling agency and
// association code: lines 6 to 10.
constexpr int kFirstVersionLine = 6;
constexpr int kLastVersionLine = 10;
// Lines 0-26 are labelled; line 27 repeats line 13's time unformatted.
constexpr int kLabelledLines = 27;

struct LabelledLine {
    std::string_view label;
    std::string_view value;
};

// "Vessel name : EVER GIVEN": the label before the first colon, the value
// after ": " (times in values hold colons too).
LabelledLine SplitLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {{}, TrimBlanks(line)};
    return {TrimBlanks(line.substr(0, colon)), TrimBlanks(line.substr(colon + 1))};
}

}  // namespace

std::vector<HeaderChange> CompareHeaders(const CargoStore& oldPlan, const CargoStore& newPlan) {
    std::vector<HeaderChange> changes;
    for (int line = 0; line < kLabelledLines; ++line) {
        if (line >= kFirstVersionLine && line <= kLastVersionLine) continue;
        const LabelledLine before = SplitLine(oldPlan.HeaderInfo()[line]);
        const LabelledLine after = SplitLine(newPlan.HeaderInfo()[line]);
        if (before.value == after.value) continue;
        const std::string_view caption = before.label.empty() ? after.label : before.label;
        changes.push_back(
            {std::string(caption), std::string(before.value), std::string(after.value)});
    }
    return changes;
}

}  // namespace quaymark
