/*
 * Draws the OOG summary or the container remarks page by page. Paginate splits the grid's rows,
 * from row 1 on, into page ranges and stores the page count in the header. DrawPage then draws one
 * page's range through DrawStatisticsListPage, which prints each cell with PrintCell. Paginate
 * must run before DrawPage, which ignores any page outside the table.
 */
#include "reports/statistics_list_page.h"

#include <utility>
#include <vector>

#include "grid/grid.h"
#include "reports/list_page.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

constexpr int kCentredColumns = 5;

void PrintCell(Surface& surface, ReportKind kind, const Grid& list, int row, int col,
               const std::vector<int>& x, double y) {
    // x holds one more edge than there are columns, so x[col + 1] is the cell's right edge.
    const std::string_view text = list.TextView(row, col);
    if (col < kCentredColumns)
        PrintLayout::Center(surface, text, x[col], x[col + 1], y, y + kStatisticsLineHeight);
    else if (kind == ReportKind::OogSummary)
        PrintLayout::ToRight(surface, text, x[col + 1], y);
    else
        PrintLayout::At(surface, text, x[col] + kCellInset, y);
}

}  // namespace

void DrawStatisticsListPage(Surface& surface, ReportKind kind, const Grid& list, PageRange rows,
                            int page, std::string_view title, const PageHeaderTexts& header) {
    constexpr int h = kStatisticsLineHeight;
    PrintLayout::Header(surface, page, title, header);
    if (list.Cols() == 0) return;
    const std::vector<int> x = ListColumnEdges(list, kind);
    const double left = x.front();
    const double right = x.back();

    double y = kTableTop;
    // Head row 0 is drawn on every page at kTableTop, and each body row lands one step lower.
    for (int col = 0; col < list.Cols(); ++col) PrintCell(surface, kind, list, 0, col, x, y);
    surface.SetDrawStyle(PenStyle::Dotted);
    for (int row = rows.first; row <= rows.last; ++row) {
        y += h;
        for (int col = 0; col < list.Cols(); ++col) PrintCell(surface, kind, list, row, col, x, y);
        surface.Line(left, y + h, right, y + h, kBlack);
    }
    y += h;
    // Only the inner column lines are drawn here; the box supplies the outer edges.
    for (std::size_t col = 1; col + 1 < x.size(); ++col)
        surface.Line(x[col], kTableTop, x[col], y, kBlack);
    // The style is set back to solid before the box and head rule, and it stays solid for whatever
    // is drawn next.
    surface.SetDrawStyle(PenStyle::Solid);
    surface.Line(left, kTableTop, right, y, kBlack, LineShape::Box);
    surface.Line(left, kTableTop + h, right, kTableTop + h, kBlack);
}

StatisticsListPagedReport::StatisticsListPagedReport(ReportKind kind, const Grid& list,
                                                     std::string title, PageHeaderTexts header)
    : m_kind(kind), m_list(list), m_title(std::move(title)), m_header(std::move(header)) {}

int StatisticsListPagedReport::Paginate(Surface& surface) {
    surface.SetFont(SurfaceFont{});
    // Row 0 is the head, so pagination starts at row 1.
    m_pages = PaginateList(m_list, 1, kStatisticsLineHeight, surface.ScaleHeight(), m_kind);
    m_header.pageCount = static_cast<int>(m_pages.size());
    return m_header.pageCount;
}

void StatisticsListPagedReport::DrawPage(Surface& surface, int page) {
    if (page < 1 || page > static_cast<int>(m_pages.size())) return;
    DrawStatisticsListPage(surface, m_kind, m_list, m_pages[static_cast<std::size_t>(page - 1)],
                           page, m_title, m_header);
}

}  // namespace quaymark
