#pragma once

#include <string>

#include "grid/grid.h"
#include "reports/list_document.h"
#include "reports/paged_report.h"
#include "reports/print_layout.h"

namespace quaymark {

// The comparison's grid as printed pages: the lists' page routine, its font,
// its pagination into rows and column bands, under the title and the page
// header of the old plan. A text wider than its column is cut to fit and ends
// in "...", so that no text runs into the next column.
class ComparisonPagedReport : public PagedReport {
  public:
    // grid: the window's filled grid, which must outlive this.
    ComparisonPagedReport(const Grid& grid, std::string title, PageHeaderTexts header);

    ReportKind Kind() const override { return ReportKind::PlanComparison; }
    std::string Caption() const override { return "Compare Plans"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const Grid& m_grid;
    Grid m_printed;  // the grid with its texts cut to their columns
    std::string m_title;
    PageHeaderTexts m_header;
    ListDocument m_document;
};

// "Plan comparison: OLD -> NEW" with the file names only.
std::string ComparisonTitle(std::string_view oldFile, std::string_view newFile);

}  // namespace quaymark
