#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

enum class Severity { Error, Warning };

std::string_view SeverityText(Severity severity);  // "error" or "warning"

// One fault of a plan and where it sits. segment counts the file's segments
// from 0 as the decode messages do; line is the text line where the segment
// starts, from 1. Message rules leave container and slot empty.
struct Finding {
    std::string rule;
    Severity severity = Severity::Error;
    int segment = 0;
    int line = 1;
    std::string container;
    std::string slot;
    std::string message;
    // The store's number of the container, 0 for none: what a window selects.
    int containerNumber = 0;
};

struct FindingCounts {
    int errors = 0;
    int warnings = 0;
};

FindingCounts CountFindings(const std::vector<Finding>& findings);

}  // namespace quaymark
