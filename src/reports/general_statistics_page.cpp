/*
 * Pages and draws the general statistics table and the tonnage sheet. BuildPageTable cuts the
 * grid's body into column bands by printed width and row bands by page height, giving one block
 * per pair in row-major order. Paginate stores those blocks and puts their count into the header
 * texts. DrawPage then prints the header and passes the asked page's block to the drawer for the
 * report kind. Both drawers repeat the head rows and label columns on each page, point arrows
 * toward neighbouring blocks and frame the table. Paginate must run before DrawPage, which draws
 * nothing for a page it does not hold.
 */
#include "reports/general_statistics_page.h"

#include <utility>

#include "grid/grid.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

// Column bands must end by this x. Column and row bands start this far in, past the fixed cells.
// Row bands stop kRowBandBottomAbove above the page height.
constexpr int kBandRight = 15152;
constexpr int kColumnBandStart = 900;
constexpr int kRowBandStart = 1900;
constexpr int kRowBandBottomAbove = 650;

constexpr BandLayout kGeneralLayout{800, 280, 1};
// Step 3 makes every band start at the first body cell plus a multiple of three. The tonnage
// drawer's group labels, drawn every third row and column from the band start, therefore line up
// with the groups.
constexpr BandLayout kTonnageLayout{712, 280, 3};

// Inclusive range of body rows or columns.
struct Band {
    int first;
    int last;
};

// Groups of step cells from first to last; a band ends before the group that
// would take the running size past limit.
std::vector<Band> Bands(int first, int last, int start, int size, int step, double limit) {
    std::vector<Band> bands;
    // An empty body gives one band with first above last, so the caller still gets one page, with
    // no cells.
    if (first > last) return {{first, last}};
    int bandStart = first;
    double running = start;
    // The first group of a band is always taken, even when it alone passes limit, so each band
    // holds at least one group. Example: general layout with one fixed column starts at 1700, and
    // each column adds 800. The 17th column would make 15300, which exceeds 15152, so each band
    // holds 16 columns.
    for (int group = first; group <= last; group += step) {
        const double groupSize = static_cast<double>(step) * size;
        if (running + groupSize > limit && group > bandStart) {
            bands.push_back({bandStart, group - 1});
            bandStart = group;
            running = start;
        }
        running += groupSize;
    }
    // The last band runs to last, even when its final group has fewer than step cells.
    bands.push_back({bandStart, last});
    return bands;
}

// The top of a text line in a row of height h at y, as Center puts it.
double LineTop(const Surface& surface, double y, double h) {
    // Centres a line the height of "Wg" in the row. Example: y 2100, h 280 and a text height of
    // 180 give a top of 2150.
    return y + (h - surface.TextHeight("Wg")) / 2;
}

// Points an arrow at each neighbouring block: right when columns remain after lastCol, left when
// firstCol is past 2, up when firstRow is past 2, and down when rows remain after lastRow. The
// right arrow sits 300 past the table's right edge.
void DrawArrows(Surface& surface, const Grid& grid, const PageBlock& block, double right) {
    using Direction = PrintLayout::ArrowDirection;
    if (block.lastCol < grid.Cols() - 1)
        PrintLayout::Arrow(surface, Direction::Right, static_cast<int>(right) + 300, 6000, 200);
    if (block.firstCol > 2) PrintLayout::Arrow(surface, Direction::Left, 600, 6000, 200);
    if (block.firstRow > 2) PrintLayout::Arrow(surface, Direction::Up, 7950, 1600, 180);
    if (block.lastRow < grid.Rows() - 1)
        PrintLayout::Arrow(surface, Direction::Down, 7950,
                           static_cast<int>(surface.ScaleHeight()) - 860, 200);
}

void DrawGeneralPage(Surface& surface, const Grid& grid, const PageBlock& block) {
    constexpr int w = kGeneralLayout.colWidth;
    constexpr int h = kGeneralLayout.rowHeight;
    const int pageCols = block.lastCol - block.firstCol + 1;
    const int pageRows = block.lastRow - block.firstRow + 1;
    // The corner cell (0,0) is centred over the label column, 940 to 1700, in the head row.
    PrintLayout::Center(surface, grid.TextView(0, 0), 940, 1700, kTableTop, kTableTop + h);
    const double headTop = LineTop(surface, kTableTop, h);
    // The label column spans 900 to 1700 (w is 800). Data cell k spans 900+w*(k+1) to 900+w*(k+2),
    // and its text is right-aligned to that right edge.
    for (int k = 0; k < pageCols; ++k)
        PrintLayout::ToRight(surface, grid.TextView(0, block.firstCol + k), 900 + w * (k + 2),
                             headTop);
    // Body rows start at 2100 and step by h. The label in column 0 is left-aligned at 960.
    double y = 2100;
    for (int row = block.firstRow; row <= block.lastRow; ++row, y += h) {
        const double top = LineTop(surface, y, h);
        PrintLayout::At(surface, grid.TextView(row, 0), 960, top);
        for (int k = 0; k < pageCols; ++k)
            PrintLayout::ToRight(surface, grid.TextView(row, block.firstCol + k), 900 + w * (k + 2),
                                 top);
    }
    // Example: 16 page columns give a right edge of 17*800+900 = 14500. The bottom adds the head
    // row to the page's rows.
    const double right = (pageCols + 1) * w + 900;
    const double bottom = (pageRows + 1) * h + kTableTop;
    DrawArrows(surface, grid, block, right);
    surface.Line(900, kTableTop, right, bottom, kBlack, LineShape::Box);
    // The horizontal rules sit under the head row and above the page's last row. The vertical
    // rules sit right of the label column and before the page's last column.
    for (double line : {2080.0, bottom - h}) surface.Line(900, line, right, line, kBlack);
    for (double line : {1700.0, right - w}) surface.Line(line, kTableTop, line, bottom, kBlack);
}

void DrawTonnagePage(Surface& surface, const Grid& grid, const PageBlock& block) {
    constexpr int w = kTonnageLayout.colWidth;
    constexpr int h = kTonnageLayout.rowHeight;
    constexpr int firstCellX = 2324;  // 900 + two label columns of 712
    constexpr int firstRowY = 2360;
    const int pageCols = block.lastCol - block.firstCol + 1;
    const int pageRows = block.lastRow - block.firstRow + 1;
    // Each group head from row 0 is centred over three cells, starting at firstCol+3g. This
    // matches the groups only because bands start on multiples of the step.
    for (int g = 0; g * 3 < pageCols; ++g)
        PrintLayout::Center(surface, grid.TextView(0, block.firstCol + 3 * g),
                            firstCellX + 3 * w * g, firstCellX + 3 * w * (g + 1), kTableTop,
                            kTableTop + h);
    // Row group labels from column 0 are centred over three rows each, in the first label column.
    for (int g = 0; g * 3 < pageRows; ++g)
        PrintLayout::Center(surface, grid.TextView(block.firstRow + 3 * g, 0), 900, 900 + w,
                            firstRowY + 3 * h * g, firstRowY + 3 * h * (g + 1));
    // Cell (1,1) heads the label columns in the sub-head band, between 2080 and the first body
    // row.
    PrintLayout::Center(surface, grid.TextView(1, 1), 900, 900 + w, 2080, firstRowY);
    const double headTop = LineTop(surface, 2080, h);
    for (int k = 0; k < pageCols; ++k)
        PrintLayout::ToRight(surface, grid.TextView(1, block.firstCol + k),
                             firstCellX + w * (k + 1), headTop);
    double y = firstRowY;
    for (int row = block.firstRow; row <= block.lastRow; ++row, y += h) {
        // Column 1 gives each row its own label, centred in the second label column.
        PrintLayout::Center(surface, grid.TextView(row, 1), 900 + w, firstCellX, y, y + h);
        const double top = LineTop(surface, y, h);
        for (int k = 0; k < pageCols; ++k)
            PrintLayout::ToRight(surface, grid.TextView(row, block.firstCol + k),
                                 firstCellX + w * (k + 1), top);
    }
    // The width is two label columns plus the page columns. Example: 18 columns give 20*712+900 =
    // 15140.
    const double right = (pageCols + 2) * w + 900;
    const double bottom = firstRowY + pageRows * h;
    DrawArrows(surface, grid, block, right);
    // Vertical rules sit at v = 2, 5, 8 and so on. The first falls at firstCellX, and each later
    // one follows every third data cell, so they separate the groups. The horizontal rules do the
    // same every third row step from kTableTop+2h.
    for (int v = 2; v <= pageCols; v += 3)
        surface.Line(900 + w * v, kTableTop, 900 + w * v, bottom, kBlack);
    for (int v = 2; v <= pageRows; v += 3)
        surface.Line(900, kTableTop + h * v, right, kTableTop + h * v, kBlack);
    surface.Line(900, kTableTop, right, bottom, kBlack, LineShape::Box);
}

}  // namespace

std::vector<PageBlock> BuildPageTable(const Grid& grid, const BandLayout& layout,
                                      double pageHeight) {
    // Column bands start after the fixed columns' width plus 900 and must stay within kBandRight.
    // Row bands start after the fixed rows' height plus 1900 and stop 650 above pageHeight.
    // Example: one fixed row of 280 and a pageHeight of 15000 give a start of 2180 and a limit of
    // 14350, so each band holds 43 rows.
    const std::vector<Band> cols = Bands(grid.FixedCols(), grid.Cols() - 1,
                                         grid.FixedCols() * layout.colWidth + kColumnBandStart,
                                         layout.colWidth, layout.step, kBandRight);
    const std::vector<Band> rows = Bands(
        grid.FixedRows(), grid.Rows() - 1, grid.FixedRows() * layout.rowHeight + kRowBandStart,
        layout.rowHeight, layout.step, pageHeight - kRowBandBottomAbove);
    std::vector<PageBlock> pages;
    // Pages are numbered row band first: every column band of one row band, then the next row
    // band.
    for (const Band& rowBand : rows)
        for (const Band& colBand : cols)
            pages.push_back({rowBand.first, rowBand.last, colBand.first, colBand.last});
    return pages;
}

GeneralStatisticsPagedReport::GeneralStatisticsPagedReport(ReportKind kind, const Grid& grid,
                                                           std::string title,
                                                           PageHeaderTexts header)
    : m_kind(kind), m_grid(grid), m_title(std::move(title)), m_header(std::move(header)) {}

int GeneralStatisticsPagedReport::Paginate(Surface& surface) {
    surface.SetFont(SurfaceFont{});
    m_pages =
        BuildPageTable(m_grid, m_kind == ReportKind::TonnageSheet ? kTonnageLayout : kGeneralLayout,
                       surface.ScaleHeight());
    // m_header is passed to every page header, so each page prints the same total.
    m_header.pageCount = static_cast<int>(m_pages.size());
    return m_header.pageCount;
}

void GeneralStatisticsPagedReport::DrawPage(Surface& surface, int page) {
    // Pages are 1-based. An out-of-range page, or any page before Paginate, draws nothing.
    if (page < 1 || page > static_cast<int>(m_pages.size())) return;
    const PageBlock& block = m_pages[static_cast<std::size_t>(page - 1)];
    if (m_kind == ReportKind::TonnageSheet) {
        PrintLayout::Header(surface, page, "TONNAGE SHEET - Filtered by :  " + m_title, m_header);
        DrawTonnagePage(surface, m_grid, block);
    } else {
        PrintLayout::Header(surface, page, "Statistics - :  " + m_title, m_header);
        DrawGeneralPage(surface, m_grid, block);
    }
}

}  // namespace quaymark
