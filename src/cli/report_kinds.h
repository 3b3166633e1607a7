#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/report_state.h"

namespace quaymark {

struct ReportCommand;
struct ReportOutcome;
struct Workspace;

// Draws one kind of report of an opened plan into command.output.
using ReportRunner = ReportOutcome (*)(Workspace& workspace, const ReportCommand& command,
                                       ReportKind kind);

// A report as --kind names it, and what draws it.
struct ReportKindEntry {
    std::string name;
    ReportKind kind;
    ReportRunner run;
};

// Every kind quaymark-cli report draws, in the order the help lists them.
const std::vector<ReportKindEntry>& ReportKinds();
std::vector<std::string> ReportKindNames();
const ReportKindEntry* ReportKindNamed(const std::string& name);

// Draws the report command.kind names; an unknown kind is a usage problem.
ReportOutcome RunReportCommand(Workspace& workspace, const ReportCommand& command);

}  // namespace quaymark
