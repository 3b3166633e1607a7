/*
 * Turns a report command into a list report PDF for a plan already loaded into the workspace.
 * RunListReport first rebuilds the port summary grid and the container grid as they stand after a
 * load, because BuildListReport reads both. It then copies the command's port, reefer status and
 * container choices into ListReportOptions and builds the report. The report is wrapped with its
 * caption and header texts and handed to WriteReportPdf.
 */
#include "cli/list_report_command.h"

#include <utility>

#include "cli/console_ui.h"
#include "cli/report_pdf.h"
#include "reports/reefer_list.h"
#include "session/container_grid.h"
#include "session/list_paged_report.h"
#include "session/list_report.h"
#include "session/port_summary_pane.h"
#include "session/workspace.h"
#include "statistics/port_summary.h"

namespace quaymark {

namespace {

// Returns the position of status in all, live, dry, empty, so "dry" gives 2. Any other text falls
// back to 0, the index of "all".
int ReeferStatusIndex(const std::string& status) {
    const std::vector<std::string> names = {"all", "live", "dry", "empty"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == status) return static_cast<int>(i);
    return 0;
}

// The container of an id, 0 when the plan has none.
int ContainerWithId(const CargoStore& store, const std::string& id) {
    // Containers are numbered from 1 to ContainerCount, which is why 0 can mean "none". When ids
    // repeat, the first match wins.
    for (int i = 1; i <= store.ContainerCount(); ++i)
        if (store.Field(i, FieldContainerId) == id) return i;
    return 0;
}

}  // namespace

ReportOutcome RunListReport(Workspace& workspace, const ReportCommand& command, ReportKind kind) {
    // The main window's grids, as a load leaves them.
    ConsoleUi console;
    SessionUi ui = console.Ui();
    Grid portSummary;
    SetUpPortSummaryGrid(portSummary);
    ShowPortSummary(workspace, portSummary, ui);
    ContainerGrid containers(workspace.store, workspace.reference, ui);
    containers.ShowLoadedPlan();

    ListReportOptions options;
    options.kind = kind;
    options.port = command.port;
    options.notPort = command.notPort;
    options.reeferStatus = ReeferStatusIndex(command.status);
    if (command.container) {
        options.container = ContainerWithId(workspace.store, *command.container);
        // An unknown id is a usage problem and stops the command before any report is built.
        if (options.container == 0)
            return {"Container " + *command.container + " not found in cargo plan.", true};
    }
    const ListReport report = BuildListReport(workspace, containers, portSummary, options);
    if (!report.problem.empty()) return {report.problem, true};

    ListPagedReport paged(report, kind, ListPreviewCaption(kind, report.titles),
                          CommandHeaderTexts(workspace, command));
    return WriteReportPdf(workspace, command, paged);
}

}  // namespace quaymark
