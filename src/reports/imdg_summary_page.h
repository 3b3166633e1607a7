#pragma once

#include <string>

#include "reports/paged_report.h"
#include "reports/print_layout.h"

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
class ImdgSummaryPagedReport : public PagedReport {
  public:
    // summary: the filled grid, which must outlive this; title: ImdgSummaryTitle.
    ImdgSummaryPagedReport(const Grid& summary, std::string title, PageHeaderTexts header);

    ReportKind Kind() const override { return ReportKind::ImdgSummary; }
    std::string Caption() const override { return "Preview"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const Grid& m_summary;
    std::string m_title;
    PageHeaderTexts m_header;
};

}  // namespace quaymark
