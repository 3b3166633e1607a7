#include "cli/summary_report_command.h"

#include <memory>
#include <utility>

#include "cli/list_report_command.h"
#include "cli/report_pdf.h"
#include "grid/grid.h"
#include "grid/header_sort.h"
#include "reports/imdg_summary.h"
#include "reports/imdg_summary_page.h"
#include "reports/oog_summary.h"
#include "reports/statistics_list_page.h"
#include "reports/suez_page.h"
#include "reports/suez_report.h"
#include "session/list_report.h"
#include "session/workspace.h"
#include "store/port_choice.h"

namespace quaymark {

namespace {

// Runs the summary reports (Suez canal, IMDG, out-of-gauge and container remarks) and writes them
// as PDF pages. RunSummaryReport first refuses options the kind does not use, FillSummary fills a
// grid and title from the workspace store, PagedSummary wraps them in the page layout of that
// kind, and WriteReportPdf writes the result. A problem at any step comes back as the outcome's
// text, before any page is made. The remark kinds live in this one table, which both
// RemarkKindNames and RemarkKindNamed read, so names and lookup stay in step.
const std::vector<std::pair<std::string, RemarkKind>>& RemarkKinds() {
    static const std::vector<std::pair<std::string, RemarkKind>> kinds = {
        {"handling", RemarkKind::Handling},
        {"special", RemarkKind::Special},
        {"loading", RemarkKind::Loading},
        {"goods", RemarkKind::Goods},
        {"general", RemarkKind::General}};
    return kinds;
}

// A summary filled from the plan: its grid, the page title, or why not.
struct FilledSummary {
    Grid grid;
    std::string title;
    std::string problem;
};

FilledSummary FillImdgSummaryOf(Workspace& workspace, const ReportCommand& command) {
    // A port that PortChoiceOfCode cannot resolve leaves the grid empty and sets only problem,
    // naming the port asked for.
    FilledSummary summary;
    const std::optional<PortChoice> port =
        PortChoiceOfCode(workspace.store, workspace.reference, command.port, command.notPort);
    if (!port) {
        summary.problem = PortNotInPlan(*command.port);
        return summary;
    }
    FillImdgSummary(workspace.store, *port, summary.grid);
    summary.title = ImdgSummaryTitle(*port);
    return summary;
}

FilledSummary FillRemarksOf(const Workspace& workspace, const ReportCommand& command) {
    FilledSummary summary;
    // With no --remark the first name of RemarkKindNames is used, so the lookup can fail only on a
    // name the user typed, which the message then quotes.
    const std::optional<RemarkKind> kind =
        RemarkKindNamed(command.remark.value_or(RemarkKindNames().front()));
    if (!kind) {
        summary.problem = "Unknown remark kind " + *command.remark;
        return summary;
    }
    // The counts are computed once and handed to both the grid fill and the title entry, so both
    // read the same figures.
    const RemarkCounts counts = CountRemarks(workspace.store);
    HeaderSort sort;
    FillContainerRemarks(workspace.store, *kind, counts, sort, summary.grid);
    summary.title = ContainerRemarksTitle(RemarkKindEntry(*kind, counts));
    return summary;
}

// IMDG and remarks return their own filled summary with its title or problem; Suez fills only the
// grid and leaves the title empty; out-of-gauge takes its title from the fill's result. Any other
// kind becomes a problem text.
FilledSummary FillSummary(Workspace& workspace, const ReportCommand& command, ReportKind kind) {
    FilledSummary summary;
    switch (kind) {
        case ReportKind::SuezCanalReport:
            FillSuezReport(CountSuezCargo(workspace.store), summary.grid);
            break;
        case ReportKind::ImdgSummary:
            return FillImdgSummaryOf(workspace, command);
        case ReportKind::OogSummary:
            summary.title = FillOogSummary(workspace.store, HeaderSort{}, summary.grid).title;
            break;
        case ReportKind::ContainerRemarks:
            return FillRemarksOf(workspace, command);
        default:
            summary.problem = "This report is not a summary.";
            break;
    }
    return summary;
}

std::unique_ptr<PagedReport> PagedSummary(const FilledSummary& summary, ReportKind kind,
                                          PageHeaderTexts header) {
    // Suez and IMDG have their own page layouts; every other kind that gets this far uses the
    // statistics list page, which also takes the kind.
    switch (kind) {
        case ReportKind::SuezCanalReport:
            return std::make_unique<SuezPagedReport>(summary.grid, std::move(header));
        case ReportKind::ImdgSummary:
            return std::make_unique<ImdgSummaryPagedReport>(summary.grid, summary.title,
                                                            std::move(header));
        default:
            return std::make_unique<StatisticsListPagedReport>(kind, summary.grid, summary.title,
                                                               std::move(header));
    }
}

// The choices of the command that this kind's window does not offer.
std::string UnusedChoice(const ReportCommand& command, ReportKind kind) {
    // Only the IMDG summary takes --port and only the remarks take --remark; --port is checked
    // first, so when both are misplaced the message names --port. Empty text means every choice
    // fits the kind.
    if (command.port && kind != ReportKind::ImdgSummary)
        return "--port does not apply to --kind " + command.kind;
    if (command.remark && kind != ReportKind::ContainerRemarks)
        return "--remark does not apply to --kind " + command.kind;
    return {};
}

}  // namespace

const std::vector<std::string>& RemarkKindNames() {
    // Built once on first use from RemarkKinds, so the returned reference stays valid for the rest
    // of the program.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, kind] : RemarkKinds()) all.push_back(name);
        return all;
    }();
    return names;
}

std::optional<RemarkKind> RemarkKindNamed(const std::string& name) {
    for (const auto& [known, kind] : RemarkKinds())
        if (known == name) return kind;
    return std::nullopt;
}

ReportOutcome RunSummaryReport(Workspace& workspace, const ReportCommand& command,
                               ReportKind kind) {
    // Misplaced options are refused before the summary is filled, and a fill problem stops before
    // any page is laid out or written.
    if (const std::string unused = UnusedChoice(command, kind); !unused.empty())
        return {unused, true};
    const FilledSummary summary = FillSummary(workspace, command, kind);
    if (!summary.problem.empty()) return {summary.problem, true};
    const std::unique_ptr<PagedReport> paged =
        PagedSummary(summary, kind, CommandHeaderTexts(workspace, command));
    return WriteReportPdf(workspace, command, *paged);
}

}  // namespace quaymark
