/*
 * Draws pages of the load port summary grid. Paginate cuts the grid into port groups and stores
 * the page count in the header, and DrawPage then prints the header, two head rows, the page's
 * rows, a frame and a continuation note. Each row's RowData decides its drawing: -1 is the grand
 * total, at most 1000 an ordinary row, above 1000 a subtotal whose excess over 1000 is how many
 * rows above it belong to its group.
 */
#include "reports/load_port_summary_page.h"

#include <cmath>
#include <utility>

#include "grid/grid.h"
#include "platform/numbers.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

// Row height in twips; the second head row starts one row under kTableTop (1800 + 300 = 2100), the
// body one row further (2400).
constexpr int h = 300;
constexpr int kSecondHeadY = 2100;
constexpr int kBodyY = 2400;
constexpr std::int32_t kGrandTotal = -1;
constexpr std::int32_t kSubtotal = 1000;

// Edges start at the left margin and add each width x 1.2, rounded: a width of 1000 gives edges
// 900 and 2100.
std::vector<double> ColumnEdges(const Grid& grid) {
    std::vector<double> x{static_cast<double>(kLeftMargin)};
    for (int col = 0; col < grid.Cols(); ++col)
        x.push_back(x.back() + std::round(grid.ColWidth(col) * 1.2));
    return x;
}

// Centres a text line vertically in a row; "Wg" measures ascenders and descenders.
double LineTop(const Surface& surface, double y) { return y + (h - surface.TextHeight("Wg")) / 2; }

// Each upper head title spans a pair of columns, and the last spans the last three columns; column
// 1's and column 0's titles span both head rows. A dotted rule from column 2 on separates the head
// rows.
void DrawHeads(Surface& surface, const Grid& grid, const std::vector<double>& x) {
    const int cols = grid.Cols();
    for (int j = 2; j <= cols - 4; j += 2)
        PrintLayout::Center(surface, grid.TextView(0, j), x[j], x[j + 2], kTableTop, kSecondHeadY);
    PrintLayout::Center(surface, grid.TextView(0, cols - 1), x[cols - 3], x[cols], kTableTop,
                        kSecondHeadY);
    PrintLayout::Center(surface, grid.TextView(0, 1), x[1], x[2], kTableTop, kBodyY);
    PrintLayout::Center(surface, grid.TextView(1, 0), x[0], x[1], kTableTop, kBodyY);
    for (int j = 2; j < cols; ++j)
        PrintLayout::Center(surface, grid.TextView(1, j), x[j], x[j + 1], kSecondHeadY, kBodyY);
    surface.SetDrawStyle(PenStyle::Dotted);
    surface.Line(x[2], kSecondHeadY, x[cols], kSecondHeadY, kBlack);
    surface.SetDrawStyle(PenStyle::Solid);
}

// Column 0 is left to DrawRows, which centres it over a whole group.
void DrawCells(Surface& surface, const Grid& grid, const std::vector<double>& x, int row,
               double y) {
    PrintLayout::Center(surface, grid.TextView(row, 1), x[1], x[2], y, y + h);
    const double top = LineTop(surface, y);
    for (int j = 2; j < grid.Cols(); ++j)
        PrintLayout::ToRight(surface, grid.TextView(row, j), x[j + 1], top);
}

void DottedLine(Surface& surface, double x1, double x2, double y) {
    surface.SetDrawStyle(PenStyle::Dotted);
    surface.Line(x1, y, x2, y, kBlack);
    surface.SetDrawStyle(PenStyle::Solid);
}

// Draws the page's rows; returns the top of the last row drawn.
double DrawRows(Surface& surface, const Grid& grid, const std::vector<double>& x, PageRange rows,
                bool lastPage) {
    const double right = x[static_cast<std::size_t>(grid.Cols())];
    double y = kSecondHeadY;
    int row = rows.first;
    bool grandTotalMet = false;
    for (; row <= rows.last; ++row) {
        // Stepping before drawing puts the first row's top at kBodyY.
        y += h;
        DrawCells(surface, grid, x, row, y);
        const std::int32_t data = grid.RowData(row);
        if (data == kGrandTotal) {
            PrintLayout::Center(surface, grid.TextView(row, 0), x[0], x[1], y, y + h);
            surface.SetDrawWidth(2);
            surface.Line(x[0], y + h, right, y + h, kBlack);
            surface.SetDrawWidth(1);
            grandTotalMet = true;
            // break skips the loop's increment, so row is advanced here to the first row after the
            // grand total.
            ++row;
            break;
        }
        if (data <= kSubtotal) {
            DottedLine(surface, x[1], right, y + h);
        } else {
            surface.Line(x[1], y, right, y, kBlack);
            surface.Line(x[0], y + h, right, y + h, kBlack);
            // The port code is centred over the group: data 1003 spans the three rows above plus
            // this subtotal row.
            PrintLayout::Center(surface, grid.TextView(row, 0), x[0], x[1],
                                y - (data - kSubtotal) * h, y + h);
        }
    }
    // Rows after the grand total are drawn only on the last page, and the last row's column 0
    // label is centred over that whole block.
    if (grandTotalMet && lastPage && row <= rows.last) {
        const double blockTop = y + h;
        for (; row <= rows.last; ++row) {
            y += h;
            DrawCells(surface, grid, x, row, y);
            DottedLine(surface, x[1], right, y + h);
        }
        PrintLayout::Center(surface, grid.TextView(rows.last, 0), x[0], x[1], blockTop, y + h);
    }
    return y;
}

void DrawFrame(Surface& surface, const Grid& grid, const std::vector<double>& x, double bottom) {
    const int cols = grid.Cols();
    surface.SetDrawStyle(PenStyle::Dotted);
    for (int j = 3; j < cols; ++j) {
        // Odd edges and edge 12 start at the second head row, inside a spanned upper title; even
        // edges divide the upper titles.
        const double top = (j % 2 == 1 || j == 12) ? kTableTop + h : kTableTop;
        surface.Line(x[j], top, x[j], bottom, kBlack);
    }
    for (int j : {1, 2}) surface.Line(x[j], kTableTop, x[j], bottom, kBlack);
    surface.SetDrawStyle(PenStyle::Solid);
    surface.SetDrawWidth(2);
    surface.Line(kLeftMargin, kTableTop, x[cols], bottom, kBlack, LineShape::Box);
    surface.Line(kLeftMargin, kBodyY, x[cols], kBodyY, kBlack);
    surface.SetDrawWidth(1);
}

}  // namespace

LoadPortSummaryPagedReport::LoadPortSummaryPagedReport(const Grid& summary, std::string title,
                                                       PageHeaderTexts header)
    : m_summary(summary), m_title(std::move(title)), m_header(std::move(header)) {}

// Must run before DrawPage, which draws nothing while the page table is empty; the count feeds the
// header's "of" page total.
int LoadPortSummaryPagedReport::Paginate(Surface& surface) {
    surface.SetFont(SurfaceFont{});
    m_pages = PaginateGroups(m_summary, surface.ScaleHeight());
    m_header.pageCount = static_cast<int>(m_pages.size());
    return m_header.pageCount;
}

void LoadPortSummaryPagedReport::DrawPage(Surface& surface, int page) {
    const int pageCount = static_cast<int>(m_pages.size());
    // Also refuses grids too narrow for the head layout.
    if (page < 1 || page > pageCount || m_summary.Cols() < 3) return;
    PrintLayout::Header(surface, page, m_title, m_header);
    const std::vector<double> x = ColumnEdges(m_summary);
    DrawHeads(surface, m_summary, x);
    const double lastTop = DrawRows(surface, m_summary, x,
                                    m_pages[static_cast<std::size_t>(page - 1)], page == pageCount);
    // The frame closes at the bottom of the last row drawn.
    DrawFrame(surface, m_summary, x, lastTop + h);
    // Every page but the last gets a note pointing to the next.
    if (page < pageCount)
        PrintLayout::At(surface, "Continued on page " + IntText(page + 1), kLeftMargin,
                        surface.ScaleHeight() - kNoteLineAbove);
}

}  // namespace quaymark
