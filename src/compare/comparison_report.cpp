/*
 * Prints a comparison grid as pages through the lists' page routine. Paginate must run before
 * DrawPage: it lays the grid out on the surface, keeps a copy whose over-wide texts are cut to
 * their column, and stores the page count in the header texts. DrawPage then hands one page's rows
 * and column band of that copy, with the title and header, to DrawListPage.
 */
#include "compare/comparison_report.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_helpers.h"
#include "reports/list_page.h"
#include "reports/surface.h"

namespace quaymark {

ComparisonPagedReport::ComparisonPagedReport(const Grid& grid, std::string title,
                                             PageHeaderTexts header)
    : m_grid(grid), m_title(std::move(title)), m_header(std::move(header)) {}

namespace {

constexpr std::string_view kCut = "...";

// text, shortened until it fits width on the surface's font.
std::string FittingText(const Surface& surface, std::string_view text, double width) {
    // A text that already fits comes back whole. Otherwise the last byte is dropped until the rest
    // plus "..." fits, so a text with no prefix narrow enough comes back as "..." alone.
    if (surface.TextWidth(text) <= width) return std::string(text);
    std::string cut(text);
    while (!cut.empty() && surface.TextWidth(cut + std::string(kCut)) > width) cut.pop_back();
    return cut + std::string(kCut);
}

}  // namespace

int ComparisonPagedReport::Paginate(Surface& surface) {
    m_document = PaginateListOn(surface, m_grid, Kind());
    // The font is the lists' now: each text is measured as it will print.
    m_printed = m_grid;
    const std::vector<int> edges = ListColumnEdges(m_printed, Kind());
    // Columns with no right edge in edges are left uncut. The usable width is the column's span
    // less the cell inset on both sides.
    for (int col = 0; col < m_printed.Cols() && col + 1 < static_cast<int>(edges.size()); ++col) {
        const double width = edges[col + 1] - edges[col] - 2 * kCellInset;
        for (int row = 0; row < m_printed.Rows(); ++row) {
            const std::string_view text = m_printed.TextView(row, col);
            if (surface.TextWidth(text) > width)
                m_printed.SetTextMatrix(row, col, FittingText(surface, text, width));
        }
    }
    m_header.pageCount = m_document.PageCount();
    return m_header.pageCount;
}

void ComparisonPagedReport::DrawPage(Surface& surface, int page) {
    // A page outside 1 to PageCount draws nothing.
    if (page < 1 || page > m_document.PageCount()) return;
    ListPage listPage;
    listPage.kind = Kind();
    listPage.list = &m_printed;
    listPage.rows = m_document.RowsOf(page);
    listPage.band = m_document.BandOf(page);
    listPage.page = page;
    listPage.title = m_title;
    listPage.lineHeight = m_document.lineHeight;
    listPage.header = &m_header;
    DrawListPage(surface, listPage);
}

std::string ComparisonTitle(std::string_view oldFile, std::string_view newFile) {
    return "Plan comparison: " + std::string(FileNamePart(oldFile)) + " -> " +
           std::string(FileNamePart(newFile));
}

}  // namespace quaymark
