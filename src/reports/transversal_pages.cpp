/*
 * Draws the two transversal reports on a Surface. Paginate splits the table's rows into pages with
 * PaginateList and, for the weights kind only, splits the columns into bands. DrawPage maps each
 * page number to one range of rows and one band, prints the header, and hands off to
 * DrawWeightsPage or DrawMomentsPage. Both draw a table the same way: dotted grey inner lines
 * first, then the solid black frame, head rule and first-column rule, then the texts. Paginate
 * must run before DrawPage, because an empty band list makes DrawPage draw nothing.
 */
#include "reports/transversal_pages.h"

#include <utility>
#include <vector>

#include "grid/grid.h"
#include "reports/column_bands.h"
#include "reports/page_layout.h"
#include "reports/statistics_list_page.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

constexpr int h = kStatisticsLineHeight;
constexpr std::array<const char*, 5> kListCaptions = {"Cargo", "Ballast", "Fuel", "Light Ship",
                                                      "Displacement"};

// Top of a text vertically centred in a row that starts at y: y plus half of what the row height
// leaves over after the text height.
double LineTop(const Surface& surface, double y) { return y + (h - surface.TextHeight("Wg")) / 2; }

// The weight table's columns, all 712 twips wide, from the left margin.
std::vector<int> WeightColumnEdges(const Grid& grid) {
    // There is one edge more than there are columns: edge c = kLeftMargin + c * 712, so three
    // columns give kLeftMargin, +712, +1424 and +2136.
    constexpr int w = 712;
    std::vector<int> edges;
    for (int c = 0; c <= grid.Cols(); ++c) edges.push_back(kLeftMargin + c * w);
    return edges;
}

// The bays down the page's rows and the band's row columns across, the bay
// column repeated on every band.
void DrawWeightsPage(Surface& surface, const Grid& grid, PageRange rows, const ColumnBand& band) {
    // x is indexed by grid column: column c lies between x[c] and x[c + 1].
    const std::vector<int> x = BandEdges(WeightColumnEdges(grid), band);
    // The page's rows plus the head row: rows 5 to 9 give 6 rows of h below kTableTop.
    const double bottom = (rows.last - rows.first + 2) * h + kTableTop;
    const double right = x.back();
    surface.SetDrawStyle(PenStyle::Dotted);
    for (double y = kTableTop + h; y <= bottom - h; y += h)
        surface.Line(kLeftMargin, y, right, y, kGridGrey);
    // Dotted separators only between the columns of this band, from under the head row down.
    for (int c = band.first + 1; c <= band.last; ++c)
        surface.Line(x[c], kTableTop + h, x[c], bottom, kGridGrey);
    surface.SetDrawStyle(PenStyle::Solid);
    surface.Line(kLeftMargin, kTableTop, right, bottom, kBlack, LineShape::Box);
    surface.Line(kLeftMargin, kTableTop + h, right, kTableTop + h, kBlack);
    surface.Line(x[1], kTableTop, x[1], bottom, kBlack);
    // Only the page that holds the grid's last row draws a solid rule above that row, setting it
    // off from the rows above.
    if (rows.last == grid.Rows() - 1)
        surface.Line(kLeftMargin, bottom - h, right, bottom - h, kBlack);

    for (int c = 0; c < grid.Cols(); ++c)
        if (band.Holds(c))
            PrintLayout::Center(surface, grid.TextView(0, c), x[c], x[c + 1], kTableTop,
                                kTableTop + h);
    // k counts the page's rows from 1, so the first grid row of the page sits one row below the
    // head row at 1830.
    int k = 1;
    for (int r = rows.first; r <= rows.last; ++r, ++k) {
        const double y = 1830 + k * h;
        PrintLayout::Center(surface, grid.TextView(r, 0), x[0], x[1], y, y + h);
        for (int c = 1; c < grid.Cols(); ++c)
            if (band.Holds(c))
                PrintLayout::ToRight(surface, grid.TextView(r, c), x[c + 1] + 30,
                                     LineTop(surface, y));
    }
}

void DrawListTable(Surface& surface, const Grid& list) {
    // The list table is a fixed box from x 13000 to 15000 with its own head row from 3000 to 3300,
    // split at x 14000. It grows downwards by one h per list row.
    const double bottom = list.Rows() * h + 3000;
    surface.SetDrawStyle(PenStyle::Dotted);
    surface.Line(14000, 3000, 14000, bottom, kGridGrey);
    for (double y = 3300; y <= bottom - h; y += h) surface.Line(13000, y, 15000, y, kGridGrey);
    surface.SetDrawStyle(PenStyle::Solid);
    surface.Line(13000, 3000, 15000, bottom, kBlack, LineShape::Box);
    surface.Line(13000, 3300, 15000, 3300, kBlack);
    for (int i = 0; i < list.Rows(); ++i) {
        const double y = 3030 + h * i;
        PrintLayout::Center(surface, list.TextView(i, 0), 13000, 14000, y, y + h);
        // The value is right-aligned 30 twips inside the box's right edge.
        PrintLayout::ToRight(surface, list.TextView(i, 1), 14970, LineTop(surface, y));
    }
}

void DrawMomentsPage(Surface& surface, const Grid& grid, PageRange rows,
                     const TransversalListTexts& texts) {
    constexpr int w = 1000;
    // Unlike the weights page, the head row here is drawn separately at 1830, and the body begins
    // at 2100.
    const double bottom = (rows.last - rows.first) * h + 2400;
    const double right = grid.Cols() * w + kLeftMargin;
    surface.SetDrawStyle(PenStyle::Dotted);
    for (double y = 2100; y <= bottom - h; y += h)
        surface.Line(kLeftMargin, y, right, y, kGridGrey);
    // Dotted column separators every 1000 twips, from the first-column rule at 1900 to one column
    // short of the right edge.
    for (double x = 1900; x <= right - w; x += w) surface.Line(x, 2100, x, bottom, kGridGrey);
    surface.SetDrawStyle(PenStyle::Solid);
    surface.Line(kLeftMargin, kTableTop, right, bottom, kBlack, LineShape::Box);
    surface.Line(kLeftMargin, 2100, right, 2100, kBlack);
    surface.Line(1900, kTableTop, 1900, bottom, kBlack);
    if (rows.last == grid.Rows() - 1)
        surface.Line(kLeftMargin, bottom - h, right, bottom - h, kBlack);

    // Only the head texts of columns 0 to 2 are printed. Any further header columns of the grid
    // get no head text.
    PrintLayout::Center(surface, grid.TextView(0, 0), kLeftMargin, 1900, 1830, 2130);
    const double headTop = LineTop(surface, 1830);
    PrintLayout::ToRight(surface, grid.TextView(0, 1), 2870, headTop);
    PrintLayout::ToRight(surface, grid.TextView(0, 2), 3870, headTop);
    int k = 1;
    for (int r = rows.first; r <= rows.last; ++r, ++k) {
        const double y = 1830 + h * k;
        PrintLayout::Center(surface, grid.TextView(r, 0), kLeftMargin, 1900, y, y + h);
        for (int c = 1; c < grid.Cols(); ++c)
            PrintLayout::ToRight(surface, grid.TextView(r, c), 1930 + w * c, LineTop(surface, y));
    }

    // The text block beside the table: the explanation, the GM/list table, its caption just above
    // that table, and the five weight captions with their values.
    PrintLayout::WrappText(surface, texts.explanation, 6000, 8000, 10000, 12000, 0);
    if (texts.list) DrawListTable(surface, *texts.list);
    PrintLayout::WrappText(surface, "Ship's list created by horizontal cargo distribution", 13000,
                           2200, 15000, 3000, 0);
    // One line per caption, h apart from y 4000. Values are right-aligned at 9000, in the same
    // order as texts.values.
    for (std::size_t i = 0; i < kListCaptions.size(); ++i) {
        const double y = 4000 + h * static_cast<double>(i);
        PrintLayout::At(surface, kListCaptions[i], 6200, y);
        PrintLayout::ToRight(surface, texts.values[i], 9000, y);
    }
    surface.Line(6000, 5160, 9200, 5160, kBlack);
}

}  // namespace

// Only the table grid is held by reference. Title, header texts and list texts are moved in and
// owned here.
TransversalPagedReport::TransversalPagedReport(ReportKind kind, const Grid& table,
                                               std::string title, PageHeaderTexts header,
                                               TransversalListTexts texts)
    : m_kind(kind),
      m_table(table),
      m_title(std::move(title)),
      m_header(std::move(header)),
      m_texts(std::move(texts)) {}

int TransversalPagedReport::Paginate(Surface& surface) {
    // Pagination measures with the default surface font, the same font the pages are then drawn
    // in.
    surface.SetFont(SurfaceFont{});
    m_pages = PaginateList(m_table, 1, kStatisticsLineHeight, surface.ScaleHeight(), m_kind);
    // A ship of 20 rows and more is wider than the page: its rows go on in
    // further bands of columns.
    m_bands = m_kind == ReportKind::TransversalWeights
                  ? SplitColumnBands(WeightColumnEdges(m_table), 1, surface.ScaleWidth())
                  : std::vector<ColumnBand>{{1, 1, m_table.Cols() - 1}};
    // Every row page prints once for each band, so 3 row pages and 2 bands give 6 pages. The
    // header's page count is used both for "page of" texts and for DrawPage's range check.
    m_header.pageCount = static_cast<int>(m_pages.size() * m_bands.size());
    return m_header.pageCount;
}

void TransversalPagedReport::DrawPage(Surface& surface, int page) {
    // Pages are numbered from 1. Pages out of range, and any call before Paginate, draw nothing.
    if (page < 1 || page > m_header.pageCount || m_bands.empty()) return;
    PrintLayout::Header(surface, page, m_title, m_header);
    // The band varies fastest. With 2 bands, page 3 gives sheet 2, which is row page 1 (the
    // second) with band 0, so all bands of one row range print before the next range.
    const auto sheet = static_cast<std::size_t>(page - 1);
    const PageRange rows = m_pages[sheet / m_bands.size()];
    if (m_kind == ReportKind::TransversalMoments)
        DrawMomentsPage(surface, m_table, rows, m_texts);
    else
        DrawWeightsPage(surface, m_table, rows, m_bands[sheet % m_bands.size()]);
}

}  // namespace quaymark
