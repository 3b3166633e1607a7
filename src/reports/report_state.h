#pragma once

#include <cstdint>

namespace quaymark {

// The report that a preview shows and the print job prints. The values are
// the program's own numbers of its reports.
enum class ReportKind : std::int16_t {
    ImdgList = 0,
    ReeferList = 1,
    CargoSummary = 2,
    ContainerList = 3,
    ContainerData = 5,
    SuezCanalReport = 6,
    BreakBulkList = 7,
    BayPlan = 8,
    StackWeightSummary = 9,
    FullCargoPlan = 10,
    GeneralStatistics = 11,
    TonnageSheet = 12,
    ImdgSummary = 13,
    ContainerTypeSummary = 14,
    TransversalWeights = 15,
    TransversalMoments = 16,
    LoadPortSummary = 17,
    OogSummary = 18,
    ContainerRemarks = 19,
    DataAnalysis = 20,
    SelectionBayPlan = 21,
    PlanComparison = 22,
    // Set by the print job just before a bay plan or a selection bay plan
    // prints, so the plan draws for paper.
    BayPlanPrinting = 9999,
};

// What the previews, the print job and the page routines share about the
// report in hand. The report command sets the kind, the pagination the page
// count; the kind stays after a print job until the next report command.
struct ReportState {
    ReportKind reportKind = ReportKind::ImdgList;
    int pageCount = 1;
    // Font scale of the preview surface; 1 while printing.
    double zoomScale = 1;
    // Set by "Cancel Printing", cleared when a print job starts.
    bool printCancelled = false;
};

}  // namespace quaymark
