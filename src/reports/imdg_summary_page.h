#pragma once

#include <string>
#include <utility>

#include "reports/one_grid_page_report.h"

namespace quaymark {

class Grid;
class Surface;

// The one page of the IMDG summary (the grid of FillImdgSummary, its notes
// counts in its RowData): header and footer, every cell centred in a table
// of 712 by 300 twips cells with dotted grey inner lines, solid lines around
// the heads, the totals and the deck, hold and total blocks, the three group
// captions, and a note under the table for each count above 0.
void DrawImdgSummaryPage(Surface& surface, const Grid& summary, std::string_view title,
                         const PageHeaderTexts& header);

// The statistics preview's IMDG summary: one page.
class ImdgSummaryPagedReport : public OneGridPageReport {
  public:
    // summary: the filled grid, which must outlive this; title: ImdgSummaryTitle.
    ImdgSummaryPagedReport(const Grid& summary, std::string title, PageHeaderTexts header)
        : OneGridPageReport(ReportKind::ImdgSummary, "Preview", DrawImdgSummaryPage, summary,
                            std::move(title), std::move(header)) {}
};

}  // namespace quaymark
