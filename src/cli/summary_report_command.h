#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/container_remarks.h"
#include "reports/report_state.h"

namespace quaymark {

struct ReportCommand;
struct ReportOutcome;
struct Workspace;

// The remark kinds as --remark names them, in the order of the kind box.
const std::vector<std::string>& RemarkKindNames();
std::optional<RemarkKind> RemarkKindNamed(const std::string& name);

// Fills the summary of kind from the loaded plan as its window does when it
// opens (the IMDG summary for --port and --not, the remarks for --remark) and
// draws it into command.output. A choice the report does not have is a usage
// problem.
ReportOutcome RunSummaryReport(Workspace& workspace, const ReportCommand& command, ReportKind kind);

}  // namespace quaymark
