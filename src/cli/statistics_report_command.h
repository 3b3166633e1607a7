#pragma once

#include "reports/report_state.h"

namespace quaymark {

struct ReportCommand;
struct ReportOutcome;
struct Workspace;

// Draws a window of the Statistics menu, computed for the command's choices
// (--port and --not choose the discharge port of the transversal weights),
// into command.output: the pages its preview prints, or the container type
// summary's one page. A choice the plan cannot meet is a usage problem.
ReportOutcome RunStatisticsReport(Workspace& workspace, const ReportCommand& command,
                                  ReportKind kind);

}  // namespace quaymark
