/*
 * Draws one bay side as a page. BayPageGeometryOf fits the grid to the surface, and the headings
 * give the row and tier codes. Each occupied or blocked cell is drawn from its BayGrid cell, then
 * stack weights and a header title finish the page. Drawing sizes are given against a described
 * cell of 800 by 1000 units and scaled by the actual cell size. BayPlanReport turns the chosen
 * entries into one page per side and fills each grid only when its page is drawn.
 */
#include "plans/bay_plan_page.h"

#include <algorithm>
#include <cmath>

#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "plans/slot_texts.h"
#include "platform/numbers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

// The described slot and where the grid ends: the last of 19 columns at
// 15790, 328 short of the printable width of A4.
constexpr double kCellWidth = 800;
constexpr double kBoxHeight = 1000;
constexpr double kRightMargin = 328;
// A high-cube box is a tenth taller than a standard box, so the tier pitch is 1.1 boxes.
constexpr double kHighCubeExtra = 0.1;  // of a box
// Room under the grid for the stack weights and the footer.
constexpr double kRoomUnderGrid = 1100;
constexpr BgrColor kScreenGridColour = 0xE0E0E0;
constexpr BgrColor kOogColour = 0xC0C0C0;

// Widths in centimetres that a cell's width and height stand for.
constexpr double kCellWidthCm = 244;
// Overhang lengths in centimetres are divided by these to get drawing units.
constexpr double kCellHeightCm = 260;

// Three screen pixels at the paper's size.
constexpr double kBarThickness = 45;

// Where the headings end: nothing of a slot may reach into them.
struct HeadingEdges {
    double rowsBottom = 0;
    double tiersRight = 0;
};

// A font of points, smaller where a code would not fit width by height.
void SetCodeFont(Surface& surface, SurfaceFont font, double width, double height) {
    // The font is set once to measure "00", then set again scaled so two digits fit. The scale
    // never exceeds 1: with room 720 and "00" 900 wide, the scale is 0.8.
    surface.SetFont(font);
    const double scale =
        std::min({1.0, width / surface.TextWidth("00"), height / surface.TextHeight("00")});
    font.points *= scale;
    surface.SetFont(font);
}

HeadingEdges DrawHeadings(Surface& surface, const PlanPageContext& context,
                          const BayPageGeometry& geo, std::string_view rows,
                          std::string_view tiers) {
    // Heading codes must fit 90% of a cell.
    SetCodeFont(surface, context.FontOf(8), 0.9 * geo.cellWidth, 0.9 * geo.BoxHeight());
    HeadingEdges edges;
    for (int k = 1; k <= geo.rows; ++k) {
        PrintLayout::Center(surface, CodeAt(rows, k), geo.RowX(k), geo.RowX(k + 1), 1400, 2200);
        // rowsBottom ends as the bottom of the last row heading's text.
        edges.rowsBottom = surface.CurrentY() + surface.TextHeight("00");
    }
    for (int m = 1; m <= geo.tiers; ++m) {
        const double boxBottom = geo.LineTop(m + 1);
        PrintLayout::Center(surface, CodeAt(tiers, m), 0, geo.left, boxBottom - geo.BoxHeight(),
                            boxBottom);
        // tiersRight keeps the furthest reach of any tier heading.
        edges.tiersRight = std::max(edges.tiersRight, surface.CurrentX());
    }
    // Grid lines are drawn only on screen; a printed page shows only the cells.
    if (!context.screen) return edges;
    for (int j = 1; j <= geo.rows + 1; ++j)
        surface.Line(geo.RowX(j), geo.top, geo.RowX(j), geo.Bottom(), kScreenGridColour);
    for (int m = 1; m <= geo.tiers + 1; ++m) {
        surface.Line(geo.left, geo.LineTop(m), geo.RowX(geo.rows + 1), geo.LineTop(m),
                     kScreenGridColour);
    }
    return edges;
}

// What a cell of the page is drawn with: the geometry, the headings it keeps
// clear of, and its scale against the described slot.
struct CellPen {
    Surface& surface;
    const PlanPageContext& context;
    const BayPageGeometry& geo;
    HeadingEdges headings;
    double sx = 1;
    double sy = 1;

    SlotTextFrame TextFrame(double x, double y, double extra) const {
        // The text frame is inset 30 and 40 described units and pushed down by extra, so high-cube
        // text sits in the lower box. Its right edge is at 790.
        return {x + 30 * sx, y + extra + 40 * sy, x + 790 * sx, 0};
    }
};

void DrawBars(const CellPen& pen, const BayCell& cell, double x, double y) {
    // Bars are 230 units long, starting at 20, 330 and 630 across the cell and placed 25 units
    // down: one each for 40-foot, high cube and 45-foot.
    const double barY = y + 25 * pen.sy;
    const auto bar = [&](double from) {
        Bar(pen.surface, x + from * pen.sx, x + (from + 230) * pen.sx, barY, kBarThickness, kBlack);
    };
    if (cell.is40) bar(20);
    if (cell.isHighCube) bar(330);
    if (cell.is45) bar(630);
}

void DrawOutOfGauge(const CellPen& pen, int container, double x, double y, double height) {
    Surface& surface = pen.surface;
    const CargoStore& store = pen.context.store;
    const double w = pen.geo.cellWidth;
    surface.SetFill(FillStyle::DiagonalCross);
    surface.SetFillColor(kOogColour);
    // The circle uses the smaller scale, so it stays round.
    surface.Circle(x + 120 * pen.sx, y + 120 * pen.sy, 40 * std::min(pen.sx, pen.sy), kBlack);
    const double left = LeadingNumber(store.Field(container, FieldOverSizeLeft));
    const double right = LeadingNumber(store.Field(container, FieldOverSizeRight));
    const double top = LeadingNumber(store.Field(container, FieldOverHeight));
    if (left > 0) {
        // An overhang spans the cell width per 244 cm, so 61 cm on an 800-wide cell reaches 200
        // units left. It is clipped at the tier headings.
        const double from = std::max(x - w * left / kCellWidthCm, pen.headings.tiersRight);
        if (from < x) surface.Line(from, y, x, y + height, kOogColour, LineShape::Box);
    }
    if (right > 0) {
        // A right overhang is clipped at the page's scale width.
        const double to = std::min(x + w + w * right / kCellWidthCm, surface.ScaleWidth());
        if (to > x + w) surface.Line(x + w, y, to, y + height, kOogColour, LineShape::Box);
    }
    if (top > 0) {
        // Over-height is clipped at the bottom of the row headings.
        const double from = std::max(y - height * top / kCellHeightCm, pen.headings.rowsBottom);
        if (from < y) surface.Line(x, from, x + w, y, kOogColour, LineShape::Box);
    }
    surface.SetFill(FillStyle::Transparent);
}

void DrawCell(const CellPen& pen, const SlotTextMetrics& metrics, const BayCell& cell, double x,
              double lineBottom) {
    Surface& surface = pen.surface;
    const double w = pen.geo.cellWidth;
    const double boxHeight = pen.geo.BoxHeight();
    // A high-cube cell takes the full pitch and a standard cell the box height; both end on the
    // tier line's bottom.
    const double height = cell.isHighCube ? pen.geo.pitch : boxHeight;
    const double y = lineBottom - height;
    SlotTextFrame frame = pen.TextFrame(x, y, height - boxHeight);
    frame.metrics = metrics;
    // An empty cell only reaches here when it is blocked, so only the blocked mark is drawn.
    if (cell.occupant == 0) {
        DrawBlockedMark(surface, cell, x, y, w, height, frame, kBlack);
        return;
    }
    const ColourEntry white{kWhite, FillStyle::Solid};
    // A colourIndex of -1 gives solid white.
    const ColourEntry& fill =
        cell.colourIndex < 0 ? white : DrawingColour(pen.context.colours, cell.colourIndex);
    ColourBox(surface, x, y, x + w, y + height, fill);
    DrawBars(pen, cell, x, y);
    // When DrawBayCellTexts returns true, a diagonal line is drawn from the frame's corner across
    // the cell.
    if (DrawBayCellTexts(surface, cell, frame))
        surface.Line(frame.left, frame.top, x + w, frame.top + 0.8 * boxHeight, kBlack);
    // A blocked mark can also sit over an occupant.
    if (cell.blocked) DrawBlockedMark(surface, cell, x, y, w, height, frame, kBlack);
    // Out of gauge is recognised only by the exact height text "OOG".
    if (pen.context.store.Field(cell.Container(), FieldHeight) == "OOG")
        DrawOutOfGauge(pen, cell.Container(), x, y, height);
}

// The cell texts' size: the described 6 points where six lines fit the box
// with its 40 twips above them and some more below, so that the last line
// keeps off the box's border.
void SetCellFont(const CellPen& pen) {
    // Measured on a frame at the origin, since only its width matters.
    const SlotTextFrame frame = pen.TextFrame(0, 0, 0);
    FitSlotTextPoints(pen.surface, pen.context.FontOf(6).points, frame.right - frame.left,
                      pen.geo.BoxHeight() - 100 * pen.sy, 0.9);
}

// The stack weights' size: 6 points where a weight fits its column.
void SetStackWeightFont(const CellPen& pen) {
    Surface& surface = pen.surface;
    SurfaceFont font = pen.context.FontOf(6);
    surface.SetFont(font);
    // Sized so that a weight like "9999.9" fits 90% of a column.
    const double width = surface.TextWidth("9999.9");
    const double room = pen.geo.cellWidth * 0.9;
    if (width > room) {
        font.points *= room / width;
        surface.SetFont(font);
    }
}

}  // namespace

std::string_view SideText(BaySide side) { return side == BaySide::Deck ? "On Deck" : "In Hold"; }

std::string_view CriterionText(int criterion) {
    // Any criterion outside the table reads "No Colors".
    if (criterion < 0 || criterion >= kCriterionCount) return "No Colors";
    return kColourCriteria[criterion].text;
}

std::string BayPlanTitle(const BayPlanView& view, const BayPlanCounts& counts, int hiddenCount) {
    std::string title = "Bay : " + view.entry + "   (" + std::string(SideText(view.side)) +
                        "),    20FT Units = " + std::to_string(counts.twentyFoot) +
                        ",   40FT Units = " + std::to_string(counts.fortyFoot) +
                        ",   Active filter: " + std::string(CriterionText(view.criterion));
    // The hidden note is added only when the count is positive.
    if (hiddenCount > 0) {
        title += "   -  " + std::to_string(hiddenCount) +
                 " containers could not be shown due to drawing limits, but they still exist.";
    }
    return title;
}

BayPlanCounts DrawBayPlanPage(Surface& surface, const PlanPageContext& context,
                              const BayPlanLists& lists, const BayPlanView& view,
                              const BayGrid& grid) {
    // A screen surface is cleared first; a print surface is drawn on as it is.
    if (context.screen) surface.Cls();
    surface.SetDrawWidth(1);
    surface.SetFill(FillStyle::Transparent);
    const BayPageGeometry geo =
        BayPageGeometryOf(grid.Rows(), grid.Tiers(), surface.ScaleWidth(), surface.ScaleHeight());
    const HeadingEdges headings =
        DrawHeadings(surface, context, geo, lists.rows, lists.Tiers(view.side));
    // sx and sy scale described units to this page, so a cell 720 wide gives sx 0.9.
    const CellPen pen{
        surface, context, geo, headings, geo.cellWidth / kCellWidth, geo.BoxHeight() / kBoxHeight};
    BayPlanCounts counts;
    std::vector<double> stackKilograms(static_cast<std::size_t>(geo.rows), 0);
    SetCellFont(pen);
    const SlotTextMetrics metrics = MeasureSlotTexts(surface, 0.9);
    for (int r = 1; r <= geo.rows; ++r) {
        for (int t = geo.tiers; t >= 1; --t) {
            const BayCell& cell = grid.At(r, t);
            // Empty slots that are not blocked are skipped entirely.
            if (cell.occupant == 0 && !cell.blocked) continue;
            DrawCell(pen, metrics, cell, geo.RowX(r), geo.LineTop(t + 1));
            if (cell.occupant == 0) continue;
            const int container = cell.Container();
            // Covered slots count and add weight too, since Container() gives the covering unit.
            // Any size other than "20" counts as 40-foot.
            if (context.store.Field(container, FieldSize) == "20")
                ++counts.twentyFoot;
            else
                ++counts.fortyFoot;
            stackKilograms[static_cast<std::size_t>(r - 1)] +=
                LeadingNumber(context.store.Field(container, FieldWeight));
        }
    }
    SetStackWeightFont(pen);
    for (int r = 1; r <= geo.rows; ++r) {
        // Stack weights are shown in tonnes, between 1000 and 580 units above the page bottom.
        PrintLayout::Center(
            surface, FormatNumber(stackKilograms[static_cast<std::size_t>(r - 1)] / 1000, "###0.0"),
            geo.RowX(r), geo.RowX(r + 1), surface.ScaleHeight() - 1000,
            surface.ScaleHeight() - 580);
    }
    surface.SetFont(context.FontOf(8));
    PageHeaderTexts header = context.header;
    // Each bay page is page 1 of 1 in its own header.
    header.pageCount = 1;
    PrintLayout::Header(surface, 1, BayPlanTitle(view, counts, grid.hiddenCount), header);
    return counts;
}

// The pitch less the high-cube extra, so a pitch of 1100 gives a box of 1000.
double BayPageGeometry::BoxHeight() const { return pitch / (1 + kHighCubeExtra); }

BayPageGeometry BayPageGeometryOf(int rows, int tiers, double pageWidth, double pageHeight) {
    BayPageGeometry geo;
    // At least one row and one tier, so the divisions below never divide by zero.
    geo.rows = std::max(rows, 1);
    geo.tiers = std::max(tiers, 1);
    // Cells never get wider than described: the width left after the left edge and the 328 margin
    // is shared by the rows, capped at 800.
    geo.cellWidth = std::min(kCellWidth, (pageWidth - geo.left - kRightMargin) / geo.rows);
    const double described = kBoxHeight * (1 + kHighCubeExtra);
    // The pitch is at most 1100. With less room, the height below the top, less 1100 for the
    // weights and footer, is shared among the tiers.
    geo.pitch = std::min(described, (pageHeight - kRoomUnderGrid - geo.top) / geo.tiers);
    return geo;
}

BayPlace BayPlaceAt(const BayPageGeometry& geo, double x, double y) {
    // floor keeps points left of or above the grid below 1. The check after rejects them, and
    // anything past the last row or tier, by returning the default place.
    const int row = static_cast<int>(std::floor((x - geo.left) / geo.cellWidth)) + 1;
    const int tier = static_cast<int>(std::floor((y - geo.top) / geo.pitch)) + 1;
    if (x < geo.left || y < geo.top || row > geo.rows || tier > geo.tiers) return {};
    return {row, tier};
}

BayGrid FillEntrySide(const CargoStore& store, const BayPlanLists& lists,
                      const std::vector<BayEntry>& entries, int entry, BaySide side, int criterion,
                      const CriterionValues* values) {
    const BayEntry& shown = entries[static_cast<std::size_t>(entry)];
    // The first entry has no previous start, so no covered slots can be drawn for it.
    const int previous = entry > 0 ? entries[static_cast<std::size_t>(entry - 1)].start : 0;
    BayGridRequest request = SideRequest(shown.text, shown.start, previous, side, lists);
    request.criterion = criterion;
    request.values = values;
    return FillBayGrid(store, request);
}

BayPlanReport::BayPlanReport(PlanPageContext context, const BayPlanLists& lists,
                             const std::vector<BayEntry>& entries, std::vector<int> chosen,
                             BaySides sides, int criterion)
    : m_context(std::move(context)), m_lists(lists), m_entries(entries), m_criterion(criterion) {
    // Each chosen entry gives a deck page then a hold page, or only the side asked for.
    for (int entry : chosen) {
        if (sides != BaySides::HoldOnly) m_pages.emplace_back(entry, BaySide::Deck);
        if (sides != BaySides::DeckOnly) m_pages.emplace_back(entry, BaySide::Hold);
    }
}

// At least one page even with nothing chosen; DrawPage then draws nothing for it.
int BayPlanReport::Paginate(Surface&) { return std::max(1, static_cast<int>(m_pages.size())); }

void BayPlanReport::DrawPage(Surface& surface, int page) {
    if (page < 1 || page > static_cast<int>(m_pages.size())) return;
    const auto [entry, side] = m_pages[static_cast<std::size_t>(page - 1)];
    // Each page fills its grid when it is drawn; no grid is kept between pages.
    const BayGrid grid = FillEntrySide(m_context.store, m_lists, m_entries, entry, side,
                                       m_criterion, &m_context.values);
    DrawBayPlanPage(surface, m_context, m_lists,
                    {m_entries[static_cast<std::size_t>(entry)].text, side, m_criterion}, grid);
}

}  // namespace quaymark
