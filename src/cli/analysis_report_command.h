#pragma once

#include "reports/report_state.h"

namespace quaymark {

struct ReportCommand;
struct ReportOutcome;
struct Workspace;

// Runs the data analysis on the loaded plan as its window does when it opens
// and draws the preview's pages into command.output.
ReportOutcome RunAnalysisReport(Workspace& workspace, const ReportCommand& command,
                                ReportKind kind);

}  // namespace quaymark
