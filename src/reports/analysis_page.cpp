/*
 * Draws pages of the data analysis table onto a Surface and wraps that drawing in a PagedReport
 * for the preview. Paginate has to run before DrawPage. It stores each page's row range and the
 * line height in m_document, and it sets the page count that the header prints. DrawPage then
 * passes one stored range to DrawAnalysisPage. The report holds only a reference to the grid, so
 * the stored ranges index the grid's rows as they stood when Paginate ran.
 */
#include "reports/analysis_page.h"

#include <utility>
#include <vector>

#include "grid/grid.h"
#include "reports/list_page.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

// Title rows carry their check's title in the Description column.
constexpr int kDescriptionColumn = 1;

// The rule spans the whole table, from the first column edge to the last, so edges must hold at
// least one value.
void DrawRule(Surface& surface, const std::vector<int>& edges, double y) {
    surface.Line(edges.front(), y, edges.back(), y, kBlack);
}

}  // namespace

void DrawAnalysisPage(Surface& surface, const Grid& analysis, PageRange rows, int page,
                      int lineHeight, std::string_view status, const PageHeaderTexts& header,
                      std::string_view title) {
    // The status follows the title with no separator, so the title carries its own, as the
    // trailing ": " of kAnalysisTitle does.
    PrintLayout::Header(surface, page, std::string(title) + std::string(status), header);
    // A grid with no columns gives no edges to rule between, so only the header and footer print.
    if (analysis.Cols() == 0) return;
    const std::vector<int> edges = ListColumnEdges(analysis, ReportKind::DataAnalysis);
    const SurfaceFont base = surface.Font();

    // Row 0, the table head, repeats at kTableTop on every page, and the page's body rows start
    // one line below it.
    double y = kTableTop;
    for (int c = 0; c < analysis.Cols(); ++c)
        PrintListCell(surface, analysis, 0, c, edges, y, lineHeight);
    DrawRule(surface, edges, y + lineHeight);
    for (int row = rows.first; row <= rows.last; ++row) {
        y += lineHeight;
        // A non-empty Description cell marks a check's title row. Its rule goes at the row's top,
        // y, before its cells print.
        if (!analysis.TextView(row, kDescriptionColumn).empty()) DrawRule(surface, edges, y);
        for (int c = 0; c < analysis.Cols(); ++c) {
            SetListCellStyle(surface, analysis, row, c, base);
            PrintListCell(surface, analysis, row, c, edges, y, lineHeight);
        }
    }
    // The font goes back to what the page started with, so the bold or underline of the last cell
    // does not carry over into the next page.
    if (!(surface.Font() == base)) surface.SetFont(base);
}

AnalysisPagedReport::AnalysisPagedReport(const Grid& analysis, std::string status,
                                         PageHeaderTexts header)
    : m_analysis(analysis), m_status(std::move(status)), m_header(std::move(header)) {}

AnalysisPagedReport::AnalysisPagedReport(const Grid& analysis, std::string status,
                                         PageHeaderTexts header, std::string caption,
                                         std::string title)
    : m_analysis(analysis),
      m_status(std::move(status)),
      m_header(std::move(header)),
      m_caption(std::move(caption)),
      m_title(std::move(title)) {}

int AnalysisPagedReport::Paginate(Surface& surface) {
    m_document = PaginateListOn(surface, m_analysis, ReportKind::DataAnalysis);
    m_header.pageCount = static_cast<int>(m_document.pages.size());
    return m_header.pageCount;
}

void AnalysisPagedReport::DrawPage(Surface& surface, int page) {
    // Page numbers are 1-based. A number outside 1 to the paginated page count draws nothing.
    if (page < 1 || page > static_cast<int>(m_document.pages.size())) return;
    DrawAnalysisPage(surface, m_analysis, m_document.pages[static_cast<std::size_t>(page - 1)],
                     page, m_document.lineHeight, m_status, m_header, m_title);
}

}  // namespace quaymark
