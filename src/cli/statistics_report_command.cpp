/*
 * Draws a statistics report. RunStatisticsReport folds the command's port choices into the
 * statistics options and computes the tables with ComputeStatisticsTables. It then builds the
 * paged report that matches the kind and writes it with WriteReportPdf. The tables are computed
 * first, so a choice the plan cannot meet stops the run before any page is built.
 */
#include "cli/statistics_report_command.h"

#include <memory>

#include "cli/list_report_command.h"
#include "cli/report_pdf.h"
#include "cli/statistics_tables.h"
#include "reports/container_type_summary_page.h"
#include "reports/general_statistics_page.h"
#include "reports/load_port_summary_page.h"
#include "reports/transversal_pages.h"
#include "session/workspace.h"
#include "statistics/transversal_weights.h"

namespace quaymark {

namespace {

// Both transversal kinds share one computation. Every other kind, GeneralStatistics included,
// falls to General.
StatisticsKind StatisticsKindOf(ReportKind kind) {
    switch (kind) {
        case ReportKind::TonnageSheet:
            return StatisticsKind::Tonnage;
        case ReportKind::ContainerTypeSummary:
            return StatisticsKind::Types;
        case ReportKind::TransversalWeights:
        case ReportKind::TransversalMoments:
            return StatisticsKind::Transversal;
        case ReportKind::LoadPortSummary:
            return StatisticsKind::LoadPort;
        default:
            return StatisticsKind::General;
    }
}

std::unique_ptr<PagedReport> PagesOf(ReportKind kind, const StatisticsTables& tables,
                                     PageHeaderTexts header, bool weights) {
    // front() needs at least one table. Each builder that succeeds pushes one, and PagesOf is
    // called only after the problem check.
    const Grid& first = tables.tables.front().grid;
    switch (kind) {
        case ReportKind::ContainerTypeSummary:
            return std::make_unique<ContainerTypeSummaryPagedReport>(first, tables.title, header);
        case ReportKind::TransversalWeights:
        case ReportKind::TransversalMoments: {
            // With --weights, the Weights grid is drawn as the weights report for either
            // transversal kind. Otherwise the Moments grid (index 1) is drawn with the List grid
            // (index 2), the explanation text and the first five figures.
            if (weights)
                return std::make_unique<TransversalPagedReport>(ReportKind::TransversalWeights,
                                                                first, tables.title, header);
            TransversalListTexts texts{&tables.tables[2].grid,
                                       std::string(TransversalExplanation()),
                                       TransversalFigures(tables)};
            return std::make_unique<TransversalPagedReport>(
                ReportKind::TransversalMoments, tables.tables[1].grid, tables.title, header, texts);
        }
        case ReportKind::LoadPortSummary:
            return std::make_unique<LoadPortSummaryPagedReport>(first, tables.title, header);
        default:
            return std::make_unique<GeneralStatisticsPagedReport>(kind, first, tables.title,
                                                                  header);
    }
}

}  // namespace

ReportOutcome RunStatisticsReport(Workspace& workspace, const ReportCommand& command,
                                  ReportKind kind) {
    StatisticsOptions options = command.statistics;
    // --port and --not overwrite whatever discharge port the statistics options held.
    options.dischargePort = command.port;
    options.notPort = command.notPort;
    const StatisticsTables tables =
        ComputeStatisticsTables(workspace, StatisticsKindOf(kind), options);
    // A problem the computation finds, such as an operator the plan lacks, is a usage problem.
    if (!tables.problem.empty()) return {tables.problem, true};
    const std::unique_ptr<PagedReport> report =
        PagesOf(kind, tables, CommandHeaderTexts(workspace, command), options.weights);
    return WriteReportPdf(workspace, command, *report);
}

}  // namespace quaymark
