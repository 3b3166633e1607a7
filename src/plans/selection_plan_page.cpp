/*
 * Draws one bay of the selection bay plan on a page. SelectionGeometryOf sizes the cells from the
 * page size and the row and tier lists. DrawSelectionPlanPage then draws the grid and codes, each
 * occupied or blocked slot with its bars, texts and out-of-gauge marks, the tier and stack
 * weights, the note and mark key, and the title header. A Pen bundles the surface, context and
 * geometry, so that every font size follows both the page scale and the zoom. SelectionPlanReport
 * gives one page per chosen entry; FilteredEntries can pick these entries from the bays of
 * containers that match the query, and each page's grid is filled only when that page is drawn.
 */
#include "plans/selection_plan_page.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "plans/bay_plan_page.h"
#include "plans/order_lists.h"
#include "plans/slot_texts.h"
#include "platform/numbers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

// Same fill colour as the legend's out-of-gauge mark, so the key matches the plan.
constexpr BgrColor kOogColour = 0xC0C0C0;
// Over-size figures are scaled against these: with left 61 and a cell 800 twips wide, the box left
// of the cell is 800 × 61 / 244 = 200 twips wide.
constexpr double kCellWidthCm = 244;
constexpr double kCellHeightCm = 260;
// The grid lies between the header (and the row codes over it) and the
// stack weights, the note and the mark key at the foot of the page.
constexpr double kGridTopLimit = 2000;
// The cell lines' step in text heights: as close as the bay plan's, so that
// the texts of the low cells of a tall ship can be as large as the cell lets
// them be.
constexpr double kLineStep = 0.9;
// Marks and the deck line: two screen pixels at the paper's size.
constexpr double kBarThickness = 30;
// Kept free below the grid for the stack weights, the note and the mark key; the grid must end
// above pageHeight − 1900.
constexpr double kRoomUnderGrid = 1900;

// Font rounds to hundredths of a point: 8 points at fontScale 0.8 and zoom 1 gives 6.4.
struct Pen {
    Surface& surface;
    const PlanPageContext& context;
    const SelectionGeometry& geometry;

    double Font(double points) const {
        return std::round(points * geometry.fontScale * context.zoomScale * 100) / 100;
    }
    void SetFont(double points) const {
        SurfaceFont font;
        font.points = Font(points);
        surface.SetFont(font);
    }
};

// Tier is 1-based; hold tiers lie one gap g lower than the deck tiers. With y0 2000, h 500, g 100
// and five deck tiers, tier 6 starts at 2000 + 2500 + 100 = 4600.
double LineTop(const SelectionGeometry& geo, const SelectionLists& lists, int tier) {
    return geo.y0 + geo.h * (tier - 1) + (tier > lists.deckTiers ? geo.g : 0);
}

// Draws the grid, the row and tier codes and the deck line; returns where the
// row codes end, which nothing of a slot may reach into.
double DrawGridAndLabels(const Pen& pen, const SelectionLists& lists, const SelectionLook& look) {
    Surface& s = pen.surface;
    const SelectionGeometry& geo = pen.geometry;
    pen.SetFont(8);
    // The 8-point font only ever shrinks: "00" may take at most 90% of a cell's width, and its
    // height at most 90% of the smaller of w and h.
    const double fit = std::min(
        {1.0, 0.9 * geo.w / s.TextWidth("00"), 0.9 * std::min(geo.w, geo.h) / s.TextHeight("00")});
    if (fit < 1) pen.SetFont(8 * fit);
    s.SetFill(FillStyle::Transparent);
    s.SetDrawWidth(1);
    const int rows = CodeCount(lists.rows);
    const int tiers = CodeCount(lists.tiers);
    if (look.grid) {
        for (int t = 1; t <= tiers; ++t) {
            const double y = LineTop(geo, lists, t);
            for (int r = 1; r <= rows; ++r) {
                const double x = geo.x0 + geo.w * (r - 1);
                s.Line(x, y, x + geo.w, y + geo.h, look.colours.grid, LineShape::Box);
            }
        }
    }
    // Stays at y0 when there are no rows; otherwise it comes from the surface's current position
    // after the last code plus one text height.
    double rowCodesBottom = geo.y0;
    for (int r = 1; r <= rows; ++r) {
        const double x = geo.x0 + geo.w * (r - 1);
        PrintLayout::Center(s, CodeAt(lists.rows, r), x, x + geo.w, geo.y0 - geo.h, geo.y0);
        rowCodesBottom = s.CurrentY() + s.TextHeight("00");
    }
    // Tier codes end half a gap left of the grid and are centred in the top square part, min(w,
    // h), of their line.
    const double tierX = geo.x0 - (s.TextWidth("00") + geo.g / 2);
    for (int t = 1; t <= tiers; ++t) {
        PrintLayout::At(s, CodeAt(lists.tiers, t), tierX,
                        LineTop(geo, lists, t) + (std::min(geo.w, geo.h) - s.TextHeight("00")) / 2);
    }
    // The deck line is two bars, each running from two cells in from a page edge to one cell short
    // of the middle, which leaves a gap two cells wide.
    const double middle = s.ScaleWidth() / 2;
    Bar(s, 2 * geo.w, middle - geo.w, geo.deckLine, kBarThickness, kBlack);
    Bar(s, middle + geo.w, s.ScaleWidth() - 2 * geo.w, geo.deckLine, kBarThickness, kBlack);
    return rowCodesBottom;
}

void DrawBars(const Pen& pen, double x, double y, bool is40, bool isHighCube, bool is45,
              BgrColor colour) {
    // Three bars of a quarter cell each, placed at 0.1–1.1, 1.4–2.4 and 2.7–3.7 quarters: a cell
    // 800 wide gets bars at 20–220, 280–480 and 540–740, h/30 below its top.
    const double length = pen.geometry.w / 4;
    const double v = pen.geometry.h / 30;
    Surface& s = pen.surface;
    if (is40) Bar(s, x + length / 10, x + length * 1.1, y + v, kBarThickness, colour);
    if (isHighCube) Bar(s, x + 1.4 * length, x + 2.4 * length, y + v, kBarThickness, colour);
    if (is45) Bar(s, x + 2.7 * length, x + 3.7 * length, y + v, kBarThickness, colour);
}

// Insets of the texts in a box: the described 30 and 40 twips, less in a
// smaller box.
SlotTextFrame TextFrame(const SelectionGeometry& geo, double x, double y) {
    // A cell 400 wide gets a 15-twip left inset; the text frame spans 95% of the cell's width.
    const double inset = 30 * std::min(1.0, geo.w / 800);
    return {x + inset, y + 40 * std::min(1.0, geo.h / 880), x + inset + 0.95 * geo.w, 0};
}

// The cell texts' size: the described 6 points (at the page's scale) where
// six lines fit the box, else the size that fills it.
void SetCellFont(const Pen& pen) {
    const SelectionGeometry& geo = pen.geometry;
    // A frame at the origin gives the insets alone: the text room is 95% of w wide and h less 2.5
    // top insets high.
    const SlotTextFrame frame = TextFrame(geo, 0, 0);
    FitSlotTextPoints(pen.surface, pen.Font(6), frame.right - frame.left, geo.h - 2.5 * frame.top,
                      kLineStep);
}

void DrawOutOfGauge(Surface& s, const CargoStore& store, int c, double x, double y,
                    const SelectionGeometry& geo, double rowCodesBottom, BgrColor colour) {
    const double w = geo.w;
    s.SetFill(FillStyle::DiagonalCross);
    s.SetFillColor(kOogColour);
    // 120 and 40 twips are the circle's place and radius in a cell of 800 × 880 or larger; smaller
    // cells shrink them in proportion.
    const double scale = std::min({1.0, geo.w / 800, geo.h / 880});
    s.Circle(x + 120 * scale, y + 120 * scale, 40 * scale, colour);
    const double left = LeadingNumber(store.Field(c, FieldOverSizeLeft));
    const double right = LeadingNumber(store.Field(c, FieldOverSizeRight));
    const double top = LeadingNumber(store.Field(c, FieldOverHeight));
    if (left > 0) s.Line(x - w * left / kCellWidthCm, y, x, y + geo.h, kOogColour, LineShape::Box);
    if (right > 0)
        s.Line(x + w, y, x + w + w * right / kCellWidthCm, y + geo.h, kOogColour, LineShape::Box);
    // The over-height box is cut off at the bottom of the row codes and is drawn only if the
    // height is positive and some of it remains above the cell.
    const double from = std::max(y - w * top / kCellHeightCm, rowCodesBottom);
    if (top > 0 && from < y) s.Line(x, from, x + w, y, kOogColour, LineShape::Box);
    s.SetFill(FillStyle::Transparent);
}

// The tier weights' size: the cell texts' 6 points where they fit a line.
void SetTierWeightFont(const Pen& pen) {
    pen.SetFont(6);
    const double room = 0.9 * std::min(pen.geometry.w, pen.geometry.h);
    const double height = pen.surface.TextHeight("O");
    if (height > room) pen.SetFont(6 * room / height);
}

// The stack weights' size: 6 points where a weight and its inset fit a column.
void SetStackWeightFont(const Pen& pen) {
    pen.SetFont(6);
    const double room = 0.9 * pen.geometry.w;
    // The room must hold a weight as wide as "9999.9" plus an inset as wide as "999.9", all within
    // 90% of a column.
    const double width = pen.surface.TextWidth("9999.9") + pen.surface.TextWidth("999.9");
    if (width > room) pen.SetFont(6 * room / width);
}

BayPlanCounts DrawBoxes(const Pen& pen, const SelectionLists& lists, const SelectionLook& look,
                        const BayGrid& grid, double rowCodesBottom) {
    Surface& s = pen.surface;
    const SelectionGeometry& geo = pen.geometry;
    const CargoStore& store = pen.context.store;
    BayPlanCounts counts;
    // Deck and hold weights in kilograms, summed per row, for the stack weights under the grid.
    std::vector<double> deckKilograms(static_cast<std::size_t>(grid.Rows()), 0);
    std::vector<double> holdKilograms(static_cast<std::size_t>(grid.Rows()), 0);
    for (int tier = 1; tier <= grid.Tiers(); ++tier) {
        const double y = LineTop(geo, lists, tier);
        double lineKilograms = 0;
        // Set again on every tier, because the tier weight drawn at the end of each tier changes
        // the font.
        SetCellFont(pen);
        const SlotTextMetrics metrics = MeasureSlotTexts(s, kLineStep);
        for (int row = 1; row <= grid.Rows(); ++row) {
            const BayCell& cell = grid.At(row, tier);
            // Empty slots that are not blocked draw nothing.
            if (cell.occupant == 0 && !cell.blocked) continue;
            const double x = geo.x0 + geo.w * (row - 1);
            SlotTextFrame frame = TextFrame(geo, x, y);
            frame.metrics = metrics;
            // Without a filter every slot takes the selected colour; with one, only slots whose
            // selected flag is set take it.
            const BgrColor colour = !look.applyFilter || cell.selected != 0
                                        ? look.colours.selected
                                        : look.colours.notSelected;
            s.SetForeColor(colour);
            // A blocked slot with no container gets only its blocked mark; it is not counted or
            // weighed.
            if (cell.occupant == 0) {
                DrawBlockedMark(s, cell, x, y, geo.w, geo.h, frame, colour);
                continue;
            }
            DrawBars(pen, x, y, cell.is40, cell.isHighCube, cell.is45, colour);
            s.Line(x, y, x + geo.w, y + geo.h, colour, LineShape::Box);
            if (DrawBayCellTexts(s, cell, frame))
                s.Line(frame.left, frame.top, x + geo.w, y + geo.h, colour);
            if (cell.blocked) DrawBlockedMark(s, cell, x, y, geo.w, geo.h, frame, colour);
            const int c = cell.Container();
            // A size of "20" counts as twenty-foot; any other text, empty included, counts as
            // forty-foot.
            if (store.Field(c, FieldSize) == "20")
                ++counts.twentyFoot;
            else
                ++counts.fortyFoot;
            if (store.Field(c, FieldHeight) == "OOG")
                DrawOutOfGauge(s, store, c, x, y, geo, rowCodesBottom, colour);
            const double kilograms = LeadingNumber(store.Field(c, FieldWeight));
            lineKilograms += kilograms;
            // Deck or hold is decided by the tier's code compared as text, not by its place in the
            // list.
            auto& stack = IsDeckTier(CodeAt(lists.tiers, tier)) ? deckKilograms : holdKilograms;
            stack[static_cast<std::size_t>(row - 1)] += kilograms;
        }
        s.SetForeColor(kBlack);
        SetTierWeightFont(pen);
        // Tonnes to one decimal, right-aligned 600 twips from the right edge: 24500 kg prints as
        // "24.5".
        PrintLayout::ToRight(s, FormatNumber(lineKilograms / 1000, "###0.0"), s.ScaleWidth() - 600,
                             y + (std::min(geo.w, geo.h) - s.TextHeight("O")) / 2);
    }
    SetStackWeightFont(pen);
    const double inset = s.TextWidth("999.9");
    const double line = s.TextHeight("O");
    for (int row = 1; row <= grid.Rows(); ++row) {
        // Each stack weight ends one inset short of its column's right edge; the deck weight is on
        // the first line and the hold weight one line below.
        const double right = geo.x0 + geo.w * row - inset;
        const auto r = static_cast<std::size_t>(row - 1);
        PrintLayout::ToRight(s, FormatNumber(deckKilograms[r] / 1000, "###0.0"), right,
                             geo.stackWeightsY);
        PrintLayout::ToRight(s, FormatNumber(holdKilograms[r] / 1000, "###0.0"), right,
                             geo.stackWeightsY + line);
    }
    return counts;
}

void DrawNoteAndKey(const Pen& pen) {
    Surface& s = pen.surface;
    const SelectionGeometry& geo = pen.geometry;
    const double bottom = s.ScaleHeight();
    PrintLayout::At(s, "NOTE:", 900, bottom - 1100);
    PrintLayout::At(s,
                    "Quaymark is not aware of vessel's dimensions, it shows occupied slots on "
                    "board the vessel.",
                    1400, bottom - 1100);
    PrintLayout::At(s,
                    " Some empty slots shown here, might not exist or some existing slots on "
                    "the vessel are not shown.",
                    1400, bottom - 1100 + s.TextHeight("O"));
    // The mark key is half a cell high, 900 twips plus one cell in from the right edge and 1400
    // twips above the page bottom, with the three bar names above it.
    const double x = s.ScaleWidth() - 900 - geo.w;
    const double y = bottom - 1400;
    s.Line(x, y, x + geo.w, y + geo.h / 2, kBlack, LineShape::Box);
    DrawBars(pen, x, y, true, true, true, kBlack);
    const double length = geo.w / 4;
    const double above = y - s.TextHeight("O");
    PrintLayout::At(s, " 40", x + length / 10, above);
    PrintLayout::At(s, " HC", x + 1.4 * length, above);
    PrintLayout::At(s, " 45", x + 2.7 * length, above);
}

}  // namespace

SelectionGeometry SelectionGeometryOf(const SelectionLists& lists, double pageWidth,
                                      double pageHeight) {
    SelectionGeometry geo;
    const int rows = std::max(1, CodeCount(lists.rows));
    const int tiers = std::max(1, CodeCount(lists.tiers));
    // Width less 2400 twips of margins, split over the rows, less 3: a page 16838 twips wide with
    // 19 rows gives round(759.9 − 3) = 757, so h starts at 833 and g is 151.4.
    geo.w = std::round((pageWidth - 900 - 900 - 600) / rows - 3);
    geo.h = std::round(1.1 * geo.w);
    geo.g = geo.w / 5;
    // A page of 16838 × 11906 twips gives a scale of about 0.80.
    geo.fontScale = (pageWidth + pageHeight) / 28737 * 0.8;
    const double lowest = pageHeight - kRoomUnderGrid;
    // The tallest cell that fits all tiers and the gap: at height 11906 with 18 tiers, (10006 −
    // 2000 − 151.4) / 18 floors to 436, which replaces 833.
    const double fitted = std::floor((lowest - kGridTopLimit - geo.g) / tiers);
    geo.h = std::min(geo.h, fitted);
    // Centres the deck line: 1700 + (11906 − 2600) / 2 − 436 = 5917. With nine deck tiers, y0 =
    // 5917 − 75.7 − 3924 ≈ 1917, which is above the limit, so the grid moves to 2000 and the deck
    // line to about 6000.
    geo.deckLine = 1700 + (pageHeight - 1700 - 900) / 2 - geo.h;
    geo.y0 = geo.deckLine - geo.g / 2 - lists.deckTiers * geo.h;
    const double bottom = geo.y0 + tiers * geo.h + geo.g;
    if (geo.y0 < kGridTopLimit || bottom > lowest) {
        geo.y0 = kGridTopLimit;
        geo.deckLine = geo.y0 + lists.deckTiers * geo.h + geo.g / 2;
    }
    // Centres the grid across the page; the stack weights go 60 twips below its bottom.
    geo.x0 = (pageWidth - rows * geo.w) / 2;
    geo.stackWeightsY = geo.y0 + tiers * geo.h + geo.g + 60;
    return geo;
}

BayGrid FillSelectionGrid(const CargoStore& store, const SelectionLists& lists,
                          const std::vector<BayEntry>& entries, int entry, bool applyFilter) {
    const BayEntry& shown = entries[static_cast<std::size_t>(entry)];
    BayGridRequest request;
    request.entry = shown.text;
    request.start = shown.start;
    // The first entry has no predecessor, so its previous start is 0.
    request.previousStart = entry > 0 ? entries[static_cast<std::size_t>(entry - 1)].start : 0;
    request.rowList = lists.rows;
    request.tierList = lists.tiers;
    request.markSelection = applyFilter;
    return FillBayGrid(store, request);
}

std::vector<int> FilteredEntries(const CargoStore& store, const std::vector<BayEntry>& entries,
                                 bool applyFilter) {
    // Bays of containers that match the query; an entry is kept when its text contains any of
    // them. Empty bay codes are ignored, and without a filter every entry is kept.
    std::set<std::string> bays;
    if (applyFilter) {
        for (int c = 1; c <= store.ContainerCount(); ++c)
            if (store.QueryMatch(c)) bays.emplace(store.Field(c, FieldBay));
    }
    std::vector<int> kept;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const bool keep = !applyFilter || std::any_of(bays.begin(), bays.end(), [&](const auto& b) {
            return !b.empty() && entries[e].text.find(b) != std::string::npos;
        });
        if (keep) kept.push_back(static_cast<int>(e));
    }
    return kept;
}

void DrawSelectionPlanPage(Surface& surface, const PlanPageContext& context,
                           const SelectionLists& lists, const SelectionLook& look,
                           const std::string& entry, const BayGrid& grid) {
    // Only the screen picture is cleared first; a paper page starts blank.
    if (context.screen) surface.Cls();
    const SelectionGeometry geometry =
        SelectionGeometryOf(lists, surface.ScaleWidth(), surface.ScaleHeight());
    const Pen pen{surface, context, geometry};
    const double rowCodesBottom = DrawGridAndLabels(pen, lists, look);
    const BayPlanCounts counts = DrawBoxes(pen, lists, look, grid, rowCodesBottom);
    pen.SetFont(6);
    DrawNoteAndKey(pen);
    std::string title = "Bay : " + entry +
                        ",    20FT Units = " + std::to_string(counts.twentyFoot) +
                        ",   40FT Units = " + std::to_string(counts.fortyFoot);
    // The grid's hiddenCount counts containers that did not fit in the drawing; the title reports
    // them.
    if (grid.hiddenCount > 0) {
        title += "   -  " + std::to_string(grid.hiddenCount) +
                 " containers could not be shown due to drawing limits, but they still exist.";
    }
    if (look.applyFilter) title += look.filterCaption;
    pen.SetFont(8);
    PageHeaderTexts header = context.header;
    // Each bay page prints its header as page 1 of 1, whatever its place in the report.
    header.pageCount = 1;
    PrintLayout::Header(surface, 1, title, header);
}

SelectionPlanReport::SelectionPlanReport(PlanPageContext context, const SelectionLists& lists,
                                         SelectionLook look, const std::vector<BayEntry>& entries,
                                         std::vector<int> chosen)
    : m_context(std::move(context)),
      m_lists(lists),
      m_look(std::move(look)),
      m_entries(entries),
      m_chosen(std::move(chosen)) {}

void SelectionPlanReport::DrawPage(Surface& surface, int page) {
    // Pages are 1-based places in the chosen list; a page outside it draws nothing. The grid is
    // filled anew for each page drawn.
    if (page < 1 || page > static_cast<int>(m_chosen.size())) return;
    const int entry = m_chosen[static_cast<std::size_t>(page - 1)];
    const BayGrid grid =
        FillSelectionGrid(m_context.store, m_lists, m_entries, entry, m_look.applyFilter);
    DrawSelectionPlanPage(surface, m_context, m_lists, m_look,
                          m_entries[static_cast<std::size_t>(entry)].text, grid);
}

}  // namespace quaymark
