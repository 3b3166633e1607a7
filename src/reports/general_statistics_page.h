#pragma once

#include <string>
#include <vector>

#include "reports/paged_report.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

// The part of a wide table one page prints: rows and columns, first to last.
struct PageBlock {
    int firstRow = 0;
    int lastRow = 0;
    int firstCol = 0;
    int lastCol = 0;

    bool operator==(const PageBlock&) const = default;
};

// How a table is cut into bands: its cell size and how many rows or columns
// must stay together (3 on the tonnage sheet, whose ports span three).
struct BandLayout {
    int colWidth = 800;
    int rowHeight = 280;
    int step = 1;
};

// Cuts the body of a grid into column bands that fit the printed width and
// row bands that fit pageHeight, and numbers the pages band by band: every
// column band of the first row band, then of the second, and so on.
std::vector<PageBlock> BuildPageTable(const Grid& grid, const BandLayout& layout,
                                      double pageHeight);

// The general statistics (kind GeneralStatistics) or the tonnage sheet
// (kind TonnageSheet) as their own preview pages them: the table cut into
// bands, the head row and label column on every page, arrows pointing to the
// pages beside, above and below.
class GeneralStatisticsPagedReport : public PagedReport {
  public:
    // grid: the window's filled grid, which must outlive this; title: the
    // window's print title.
    GeneralStatisticsPagedReport(ReportKind kind, const Grid& grid, std::string title,
                                 PageHeaderTexts header);

    ReportKind Kind() const override { return m_kind; }
    std::string Caption() const override { return "Preview"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

    const std::vector<PageBlock>& Pages() const { return m_pages; }

  private:
    ReportKind m_kind;
    const Grid& m_grid;
    std::string m_title;
    PageHeaderTexts m_header;
    std::vector<PageBlock> m_pages;
};

}  // namespace quaymark
