/*
 * Prints the one IMDG summary page from a filled summary grid. It draws the header, then the
 * table's lines, then the count notes, and last the centred cell texts. The table box takes its
 * size from the grid's rows and columns. The notes read the counts that FillImdgSummary left in
 * RowData.
 */
#include "reports/imdg_summary_page.h"

#include <iterator>
#include <string>

#include "grid/grid.h"
#include "platform/numbers.h"
#include "reports/imdg_summary.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

constexpr int kCellWidth = 712;
constexpr int kLineHeight = 300;
constexpr int kNoteStep = 202;
constexpr int kNoteGap = 120;

// Page coordinates of the table frame; right and bottom are set from the grid's size.
struct TableBox {
    int left = kLeftMargin;
    int top = kTableTop;
    int right = 0;
    int bottom = 0;
};

void DrawGridLines(Surface& surface, const TableBox& box) {
    constexpr int w = kCellWidth;
    constexpr int h = kLineHeight;
    surface.SetDrawStyle(PenStyle::Dotted);
    // Dotted lines come first. They are the row separators between the sub-heads and the totals
    // row, one line under the caption row starting after the label column, and column separators
    // from below the caption row, so the captions are not split.
    for (int y = box.top + 2 * h; y <= box.bottom - h; y += h)
        surface.Line(box.left, y, box.right, y, kGridGrey);
    surface.Line(box.left + w, box.top + h, box.right, box.top + h, kGridGrey);
    for (int x = box.left + w; x <= box.right - w; x += w)
        surface.Line(x, box.top + h, x, box.bottom, kGridGrey);
    surface.SetDrawStyle(PenStyle::Solid);

    surface.Line(box.left, box.top, box.right, box.bottom, kBlack, LineShape::Box);
    // Solid rules go under the sub-heads, above the totals row, at the label column, at the
    // deck/hold split and at the start of the totals block. With 13 columns, right-4w equals
    // left+9w.
    for (int y : {box.top + 2 * h, box.bottom - h}) surface.Line(box.left, y, box.right, y, kBlack);
    for (int x : {box.left + w, box.right - 4 * w, box.left + 5 * w})
        surface.Line(x, box.top, x, box.bottom, kBlack);
}

struct Note {
    int row;
    const char* text;
};
// Notes print in this order, not in row order.
constexpr Note kNotes[] = {{kWithoutDgNetWeightRow, " containers without DG NET weight"},
                           {kWithoutUnNumberRow, " containers without UN Number"},
                           {kUnidentifiedClassRow, " containers with unidentified class"}};

// The notes under the table, one line each, where they end above the footer
// rule; on a page too short for that, word-wrapped beside the table from its
// top, one under the other.
void DrawNotes(Surface& surface, const Grid& summary, const TableBox& box) {
    const double right = surface.ScaleWidth() - kRightMargin;
    const double footerRule = surface.ScaleHeight() - kFooterRuleAbove;
    // Notes go below the table when all three lines fit above the footer rule, which needs 120 +
    // 3*202 = 726 under the table.
    const bool below =
        box.bottom + kNoteGap + static_cast<double>(std::size(kNotes)) * kNoteStep <= footerRule;
    double x = kLeftMargin;
    double y = box.bottom + kNoteGap;
    if (!below) {
        x = box.right + 2 * kNoteGap;
        y = box.top;
    }
    // y advances by kNoteStep for every note, so a zero count leaves an empty line. Beside the
    // table, a note too wide for the room up to the right margin is word-wrapped down to the
    // footer rule. The next note follows where that wrap ended.
    for (const Note& note : kNotes) {
        const int count = summary.RowData(note.row);
        if (count > 0) {
            const std::string text = "File contains " + IntText(count) + note.text;
            if (below || surface.TextWidth(text) <= right - x) {
                PrintLayout::At(surface, text, x, y);
            } else {
                PrintLayout::WrappText(surface, text, x, y, right, footerRule, kNoteStep);
                y = surface.CurrentY();
            }
        }
        y += kNoteStep;
    }
}

void DrawCells(Surface& surface, const Grid& summary, const TableBox& box) {
    constexpr int w = kCellWidth;
    constexpr int h = kLineHeight;
    // Row 0 is skipped here; the captions are drawn after the cells.
    for (int r = 1; r < summary.Rows(); ++r) {
        for (int c = 0; c < summary.Cols(); ++c) {
            PrintLayout::Center(surface, summary.TextView(r, c), box.left + c * w,
                                box.left + (c + 1) * w, box.top + r * h, box.top + (r + 1) * h);
        }
    }
    // Each caption centred over its four columns.
    for (int k : {0, 4, 8}) {
        // The span from cell k to cell k+6 has the same centre as data columns k+1 to k+4. Each
        // caption therefore sits over its block, with more width for its text.
        PrintLayout::Center(surface, summary.TextView(0, k + 1), box.left + k * w,
                            box.left + (k + 6) * w, box.top, box.top + h);
    }
}

}  // namespace

void DrawImdgSummaryPage(Surface& surface, const Grid& summary, std::string_view title,
                         const PageHeaderTexts& header) {
    PrintLayout::Header(surface, 1, title, header);
    TableBox box;
    // Example: 27 rows and 13 columns give a bottom 8100 below kTableTop and a right edge 9256
    // right of kLeftMargin.
    box.bottom = summary.Rows() * kLineHeight + kTableTop;
    box.right = summary.Cols() * kCellWidth + kLeftMargin;
    DrawGridLines(surface, box);
    DrawNotes(surface, summary, box);
    DrawCells(surface, summary, box);
}

}  // namespace quaymark
