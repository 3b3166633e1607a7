/*
 * Gives the text of a severity and tallies findings into errors and warnings; any severity other
 * than Error counts as a warning.
 */
#include "validation/finding.h"

namespace quaymark {

std::string_view SeverityText(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

FindingCounts CountFindings(const std::vector<Finding>& findings) {
    FindingCounts counts;
    for (const Finding& finding : findings) {
        if (finding.severity == Severity::Error) {
            ++counts.errors;
        } else {
            ++counts.warnings;
        }
    }
    return counts;
}

}  // namespace quaymark
