/*
 * Builds the analysis report for the report command: it refuses the list-only filters, runs every
 * data check on the loaded store, fills the analysis grid with the findings and hands a paged
 * report of that grid to the PDF writer.
 */
#include "cli/analysis_report_command.h"

#include "cli/list_report_command.h"
#include "cli/report_pdf.h"
#include "grid/grid.h"
#include "platform/progress.h"
#include "query/analysis_grid.h"
#include "query/data_checks.h"
#include "reports/analysis_page.h"
#include "session/workspace.h"

namespace quaymark {

ReportOutcome RunAnalysisReport(Workspace& workspace, const ReportCommand& command, ReportKind) {
    // These filters are refused outright rather than silently dropped.
    if (command.port || command.remark || command.container)
        return {"--port, --remark and --container do not apply to --kind " + command.kind, true};
    NoProgress progress;
    const std::vector<CheckResult> results = RunDataChecks(workspace.store, progress);
    Grid grid;
    FillAnalysisGrid(results, workspace.store, grid);
    AnalysisPagedReport report(grid, AnalysisStatusText(TotalFindings(results)),
                               CommandHeaderTexts(workspace, command));
    return WriteReportPdf(workspace, command, report);
}

}  // namespace quaymark
