/*
 * Prints one page of a list grid: the header, the head row with a rule under it, the page's rows
 * cell by cell with each cell's bold and underline, and last the list's notes. ListColumnEdges
 * gives the x edges shared by every row, and BandEdges narrows them to a column band.
 * ListFootBlockTop and ListTableRoom tell the paginator where rows may go.
 */
#include "reports/list_page.h"

#include <cmath>

#include "grid/grid.h"
#include "platform/numbers.h"
#include "reports/page_layout.h"
#include "reports/stack_weight_pages.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

// The container data sheet marks the row whose value is word-wrapped.
constexpr std::int32_t kWrappedRow = -9999;
// Lowest y the wrapped data-sheet value may reach.
constexpr double kWrapBottom = 15000;

void DrawNotes(Surface& surface, const ListPage& page) {
    if (page.notes == nullptr) return;
    // The IMDG note needs more than the head row. It sits at the foot block top that ListTableRoom
    // keeps rows above.
    if (page.kind == ReportKind::ImdgList && page.list->Rows() > 1) {
        // The note is the list's foot block, which its pages break before.
        PrintLayout::At(surface,
                        IntText(page.notes->withoutUnNumber) + " containers without UN Number;  " +
                            IntText(page.notes->unidentifiedClass) +
                            " containers with unidentified class",
                        kLeftMargin, ListFootBlockTop(page.kind, surface.ScaleHeight()));
    } else if (page.kind == ReportKind::StackWeightSummary) {
        DrawStackWeightNotes(surface, *page.notes);
    }
}

}  // namespace

double ListFootBlockTop(ReportKind kind, double scaleHeight) {
    // The IMDG list keeps one note line above the bottom, and the stack weight summary also keeps
    // its limits block. Other kinds stop at the footer rule.
    if (kind == ReportKind::ImdgList) return scaleHeight - kNoteLineAbove;
    if (kind == ReportKind::StackWeightSummary)
        return scaleHeight - kNoteLineAbove - kStackLimitsAboveLegend;
    return scaleHeight - kFooterRuleAbove;
}

TableRoom ListTableRoom(ReportKind kind, double scaleHeight, int lineHeight) {
    // The head row, then the rule's own line step.
    return {kTableTop + 2.0 * lineHeight, ListFootBlockTop(kind, scaleHeight)};
}

void PrintListCell(Surface& surface, const Grid& list, int row, int col,
                   const std::vector<int>& edges, double y, int lineHeight) {
    const std::string_view text = list.TextView(row, col);
    // General alignment prints right-aligned, like Right. edges must hold an entry for col+1.
    switch (list.ColAlignment(col)) {
        case Alignment::Left:
            PrintLayout::At(surface, text, edges[col] + kCellInset, y);
            break;
        case Alignment::Centre:
            PrintLayout::Center(surface, text, edges[col], edges[col + 1], y, y + lineHeight);
            break;
        case Alignment::Right:
        case Alignment::General:
            PrintLayout::ToRight(surface, text, edges[col + 1] - kCellInset, y);
            break;
    }
}

void SetListCellStyle(Surface& surface, const Grid& list, int row, int col,
                      const SurfaceFont& base) {
    SurfaceFont font = base;
    font.bold = list.CellFontBold(row, col);
    font.underline = list.CellFontUnderline(row, col);
    // SetFont is called only when the style differs from the current font.
    if (!(font == surface.Font())) surface.SetFont(font);
}

std::vector<int> ListColumnEdges(const Grid& list, ReportKind kind) {
    std::vector<int> edges{kLeftMargin};
    for (int c = 0; c < list.Cols(); ++c)
        edges.push_back(edges.back() + static_cast<int>(RoundHalfEven(list.ColWidth(c) * 1.2)));
    const bool ownWidth = kind == ReportKind::StackWeightSummary ||
                          kind == ReportKind::CargoSummary || kind == ReportKind::OogSummary ||
                          kind == ReportKind::DataAnalysis;
    // Kinds without their own width move the last edge, so the last column absorbs the difference
    // and the table ends at kListTableRight.
    if (!ownWidth) edges.back() = kListTableRight;
    return edges;
}

void DrawListPage(Surface& surface, const ListPage& page) {
    const Grid& list = *page.list;
    PrintLayout::Header(surface, page.page, page.title, *page.header);
    std::vector<int> edges = ListColumnEdges(list, page.kind);
    if (page.band) edges = BandEdges(edges, *page.band);
    const auto printed = [&page](int col) { return !page.band || page.band->Holds(col); };
    // base is the font when the page starts. Cell styles build on it, and it is restored before
    // the notes, so the next page starts from it as well.
    const SurfaceFont base = surface.Font();

    double y = kTableTop;
    for (int c = 0; c < list.Cols(); ++c)
        if (printed(c)) PrintListCell(surface, list, 0, c, edges, y, page.lineHeight);
    y += page.lineHeight;
    surface.Line(edges.back(), y, edges.front(), y, kBlack);

    for (int row = page.rows.first; row <= page.rows.last; ++row) {
        // y steps before each row, so the first body row lands at kTableTop plus two line heights,
        // the top ListTableRoom gives the paginator.
        y += page.lineHeight;
        const bool wrapped = list.RowData(row) == kWrappedRow;
        for (int c = 0; c < list.Cols(); ++c) {
            if (!printed(c)) continue;
            SetListCellStyle(surface, list, row, c, base);
            // On a marked row, column 1 wraps between its inset and the next edge, down to
            // kWrapBottom, instead of printing on one line.
            if (wrapped && c == 1 && list.Cols() > 2) {
                PrintLayout::WrappText(surface, list.TextView(row, c), edges[1] + kCellInset, y,
                                       edges[2], kWrapBottom, 0);
            } else {
                PrintListCell(surface, list, row, c, edges, y, page.lineHeight);
            }
        }
    }
    if (!(surface.Font() == base)) surface.SetFont(base);
    DrawNotes(surface, page);
}

}  // namespace quaymark
