/*
 * Keeps the table that ties each --kind name to a report kind and the runner that draws it, and
 * dispatches a command through that table. The same table gives CLI11 its --kind choices and gives
 * RunReportCommand its lookup. A row added here is therefore both offered on the command line and
 * runnable. Three runners share the rows and receive the kind, so each can pick its pages.
 */
#include "cli/report_kinds.h"

#include "cli/list_report_command.h"
#include "cli/statistics_report_command.h"
#include "cli/summary_report_command.h"

namespace quaymark {

const std::vector<ReportKindEntry>& ReportKinds() {
    // Built once on first use. Names should be unique, since ReportKindNamed returns the first
    // match.
    static const std::vector<ReportKindEntry> kinds = {
        {"container-list", ReportKind::ContainerList, RunListReport},
        {"imdg-list", ReportKind::ImdgList, RunListReport},
        {"reefer-list", ReportKind::ReeferList, RunListReport},
        {"cargo-summary", ReportKind::CargoSummary, RunListReport},
        {"container-data", ReportKind::ContainerData, RunListReport},
        {"break-bulk", ReportKind::BreakBulkList, RunListReport},
        {"stack-weight", ReportKind::StackWeightSummary, RunListReport},
        {"suez", ReportKind::SuezCanalReport, RunSummaryReport},
        {"imdg-summary", ReportKind::ImdgSummary, RunSummaryReport},
        {"oog", ReportKind::OogSummary, RunSummaryReport},
        {"remarks", ReportKind::ContainerRemarks, RunSummaryReport},
        {"general", ReportKind::GeneralStatistics, RunStatisticsReport},
        {"tonnage", ReportKind::TonnageSheet, RunStatisticsReport},
        {"types", ReportKind::ContainerTypeSummary, RunStatisticsReport},
        {"transversal", ReportKind::TransversalMoments, RunStatisticsReport},
        {"loadport", ReportKind::LoadPortSummary, RunStatisticsReport},
    };
    return kinds;
}

std::vector<std::string> ReportKindNames() {
    std::vector<std::string> names;
    for (const ReportKindEntry& entry : ReportKinds()) names.push_back(entry.name);
    return names;
}

// A linear search that returns a pointer into the static table, which lives as long as the
// program, or nullptr.
const ReportKindEntry* ReportKindNamed(const std::string& name) {
    for (const ReportKindEntry& entry : ReportKinds())
        if (entry.name == name) return &entry;
    return nullptr;
}

ReportOutcome RunReportCommand(Workspace& workspace, const ReportCommand& command) {
    const ReportKindEntry* entry = ReportKindNamed(command.kind);
    // The true flag makes an unknown kind a usage problem rather than a drawing failure.
    if (!entry) return {"Unknown report kind " + command.kind, true};
    return entry->run(workspace, command, entry->kind);
}

}  // namespace quaymark
