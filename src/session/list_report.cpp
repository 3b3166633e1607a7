/*
 * Fills the list window's report of a given kind from the workspace's store and the main window's
 * grids, and rebuilds the titles after a header re-sort. BuildListReport first resolves the chosen
 * port; if that gives nothing, the report carries only a problem text. Each kind then has its own
 * fill routine that writes report.list and returns titles, and the IMDG and stack weight kinds
 * also fill notes for the printed pages. ListReportTitles recomputes titles for the four
 * header-sortable kinds with the same port resolution.
 */
#include "session/list_report.h"

#include "grid/header_sort.h"
#include "reports/break_bulk_list.h"
#include "reports/cargo_summary.h"
#include "reports/container_data_sheet.h"
#include "reports/container_list.h"
#include "reports/imdg_list.h"
#include "reports/reefer_list.h"
#include "reports/stack_weight_summary.h"
#include "session/container_grid.h"

namespace quaymark {

namespace {

int ContainerOf(const ContainerGrid& containers, int chosen) {
    // A positive chosen number wins. Zero or less falls back to the container grid's current row.
    return chosen > 0 ? chosen : ChosenContainer(containers.Table());
}

// Only the IMDG list has a "Not" box.
bool NotPortOf(const ListReportOptions& options) {
    // The Not box counts only for the IMDG list, so other kinds resolve the port as a plain choice
    // even when the box is ticked.
    return options.kind == ReportKind::ImdgList && options.notPort;
}

}  // namespace

std::string PortNotInPlan(const std::string& code) {
    return "Port " + code + " has no container in this plan.";
}

ListReport BuildListReport(Workspace& workspace, const ContainerGrid& containers,
                           const Grid& portSummary, const ListReportOptions& options) {
    ListReport report;
    CargoStore& store = workspace.store;
    const std::optional<PortChoice> chosen =
        PortChoiceOfCode(store, workspace.reference, options.port, NotPortOf(options));
    // The report then holds only the problem, with an empty list and default titles.
    if (!chosen) {
        report.problem = PortNotInPlan(*options.port);
        return report;
    }
    const PortChoice& port = *chosen;
    const HeaderSort& sort = options.sort;
    switch (options.kind) {
        case ReportKind::ContainerList:
            report.titles = FillContainerList(store, containers.Table(),
                                              FilterCaption(containers.State()), sort, report.list);
            break;
        case ReportKind::ImdgList: {
            const ImdgList imdg = FillImdgList(store, port, sort, report.list);
            report.titles = imdg.titles;
            report.notes.withoutUnNumber = imdg.withoutUnNumber;
            report.notes.unidentifiedClass = imdg.unidentifiedClass;
            break;
        }
        case ReportKind::ReeferList:
            // The box index is cast straight to ReeferStatus, so the entry order must match the
            // enum's values.
            report.titles = FillReeferList(
                store, port, static_cast<ReeferStatus>(options.reeferStatus), sort, report.list);
            break;
        case ReportKind::BreakBulkList:
            report.titles = FillBreakBulkList(store, port, sort, report.list);
            break;
        case ReportKind::CargoSummary:
            // The cargo summary comes from the port summary grid, not the store, and uses neither
            // the port nor the sort.
            report.titles = FillCargoSummary(portSummary, report.list);
            break;
        case ReportKind::ContainerData: {
            const int container = ContainerOf(containers, options.container);
            // Checking against the store turns a stale grid row or an out-of-range option into
            // kNoContainerChosen instead of a read of a missing record.
            if (container <= 0 || container > store.ContainerCount()) {
                report.problem = std::string(kNoContainerChosen);
                return report;
            }
            report.titles =
                FillContainerDataSheet(store, workspace.reference, container, report.list);
            break;
        }
        case ReportKind::StackWeightSummary: {
            const StackWeightSummary stack =
                FillStackWeightSummary(store, ReadStackLimits(workspace.settings), report.list);
            report.titles = stack.titles;
            report.notes.stackLegend = stack.legend;
            report.notes.stackDeckLimits = stack.deckLimits;
            report.notes.stackHoldLimits = stack.holdLimits;
            break;
        }
        default:
            // Any other kind leaves an empty list with this problem.
            report.problem = "This report is not a list.";
            break;
    }
    return report;
}

// These are exactly the four kinds whose titles ListReportTitles recomputes.
bool ListSortsByHeader(ReportKind kind) {
    switch (kind) {
        case ReportKind::ContainerList:
        case ReportKind::ImdgList:
        case ReportKind::ReeferList:
        case ReportKind::BreakBulkList:
            return true;
        default:
            return false;
    }
}

ListTitles ListReportTitles(Workspace& workspace, const ContainerGrid& containers,
                            const ListReport& report, const ListReportOptions& options) {
    // A port that no longer resolves gives a default PortChoice rather than an error, because the
    // list is already filled.
    const PortChoice port =
        PortChoiceOfCode(workspace.store, workspace.reference, options.port, NotPortOf(options))
            .value_or(PortChoice{});
    switch (options.kind) {
        case ReportKind::ContainerList:
            // The count passed is the store's total number of containers, not the number of rows
            // in the list.
            return ContainerListTitles(report.list, options.sort, FilterCaption(containers.State()),
                                       workspace.store.ContainerCount());
        case ReportKind::ImdgList:
            return ImdgListTitles(report.list, options.sort, port);
        case ReportKind::ReeferList:
            return ReeferListTitles(report.list, options.sort, port,
                                    static_cast<ReeferStatus>(options.reeferStatus));
        case ReportKind::BreakBulkList:
            return BreakBulkListTitles(report.list, port);
        default:
            // Other kinds return the titles stored at build time unchanged.
            return report.titles;
    }
}

}  // namespace quaymark
