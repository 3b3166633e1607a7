#include "cli/list_report_command.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <ctime>
#include <utility>

#include "cli/console_ui.h"
#include "render/page_layouts.h"
#include "render/pdf_surface.h"
#include "reports/print_pages.h"
#include "reports/reefer_list.h"
#include "session/container_grid.h"
#include "session/list_paged_report.h"
#include "session/list_report.h"
#include "session/page_setup_settings.h"
#include "session/port_summary_pane.h"
#include "session/workspace.h"
#include "statistics/port_summary.h"

namespace quaymark {

namespace {

const std::vector<std::pair<std::string, ReportKind>>& Kinds() {
    static const std::vector<std::pair<std::string, ReportKind>> kinds = {
        {"container-list", ReportKind::ContainerList},
        {"imdg-list", ReportKind::ImdgList},
        {"reefer-list", ReportKind::ReeferList},
        {"cargo-summary", ReportKind::CargoSummary},
        {"container-data", ReportKind::ContainerData},
        {"break-bulk", ReportKind::BreakBulkList},
        {"stack-weight", ReportKind::StackWeightSummary}};
    return kinds;
}

int ReeferStatusIndex(const std::string& status) {
    const std::vector<std::string> names = {"all", "live", "dry", "empty"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == status) return static_cast<int>(i);
    return 0;
}

// The moment of printing as the command line writes it: ISO date, 24-hour time.
std::pair<std::string, std::string> PrintedAt() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    char time[8];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(time, sizeof time, "%H:%M", &local);
    return {date, time};
}

// The container of an id, 0 when the plan has none.
int ContainerWithId(const CargoStore& store, const std::string& id) {
    for (int i = 1; i <= store.ContainerCount(); ++i)
        if (store.Field(i, FieldContainerId) == id) return i;
    return 0;
}

}  // namespace

const std::vector<std::string>& ReportKindNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, kind] : Kinds()) all.push_back(name);
        return all;
    }();
    return names;
}

std::optional<ReportKind> ReportKindNamed(const std::string& name) {
    for (const auto& [known, kind] : Kinds())
        if (known == name) return kind;
    return std::nullopt;
}

ReportOutcome RunListReport(Workspace& workspace, const ReportCommand& command) {
    const std::optional<ReportKind> kind = ReportKindNamed(command.kind);
    if (!kind) return {"Unknown report kind " + command.kind, true};

    // The main window's grids, as a load leaves them.
    ConsoleUi console;
    SessionUi ui = console.Ui();
    Grid portSummary;
    SetUpPortSummaryGrid(portSummary);
    ShowPortSummary(workspace, portSummary, ui);
    ContainerGrid containers(workspace.store, workspace.reference, ui);
    containers.ShowLoadedPlan();

    ListReportOptions options;
    options.kind = *kind;
    options.port = command.port;
    options.notPort = command.notPort;
    options.reeferStatus = ReeferStatusIndex(command.status);
    if (command.container) {
        options.container = ContainerWithId(workspace.store, *command.container);
        if (options.container == 0)
            return {"Container " + *command.container + " not found in cargo plan.", true};
    }
    const ListReport report = BuildListReport(workspace, containers, portSummary, options);
    if (!report.problem.empty()) return {report.problem, true};

    const QPageLayout layout = ReportOrientation(PageLayoutOf(ReadPageSetup(workspace.settings)));
    PdfSurface pdf(QFile::decodeName(QByteArray::fromStdString(command.output)), layout);
    const auto [date, time] = PrintedAt();
    ListPagedReport paged(report, *kind, ListPreviewCaption(*kind, report.titles),
                          PlanHeaderTexts(workspace, command.version, date, time));
    const int pages = paged.Paginate(pdf);
    if (command.fromPage > pages) {
        pdf.KillDoc();
        return {"The report has " + std::to_string(pages) + " page(s); page " +
                    std::to_string(command.fromPage) + " does not exist.",
                true};
    }
    PrintReportPages(pdf, paged, pages, command.fromPage, command.toPage);
    if (!pdf.ErrorString().isEmpty()) return {pdf.ErrorString().toStdString(), false};
    return {};
}

}  // namespace quaymark
