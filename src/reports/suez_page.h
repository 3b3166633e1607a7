#pragma once

#include <string>
#include <vector>

#include "reports/paged_report.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

inline constexpr std::string_view kSuezPageTitle = "Suez report - cargo summary";

// The column edges of the printed Suez report: 900, then each grid column's
// width x 1.16, rounded; the last edge at 15152.
std::vector<int> SuezColumnEdges(const Grid& report);

// The one page of the Suez report (the grid of FillSuezReport): header and
// footer, the two head rows, the body rows 300 twips apart with a half line
// more above "Below upper deck", the boxes and column lines, and the remarks
// under the table one text line each.
void DrawSuezPage(Surface& surface, const Grid& report, const PageHeaderTexts& header);

// The Suez preview's report: one page, whatever the paper.
class SuezPagedReport : public PagedReport {
  public:
    // report: the filled grid, which must outlive this.
    SuezPagedReport(const Grid& report, PageHeaderTexts header);

    ReportKind Kind() const override { return ReportKind::SuezCanalReport; }
    std::string Caption() const override { return "Suez report"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const Grid& m_report;
    PageHeaderTexts m_header;
};

}  // namespace quaymark
