/*
 * Draws one page of the full cargo plan: up to fifteen bay entries as blocks of squares, five per
 * block row and placed right to left, with a symbol key and a colour key at the left and the page
 * header on top. The blocks go through a ScaledSurface so the whole block area shrinks to fit the
 * room between the header, the footer rule and the right margin. The keys and the header use the
 * unscaled surface. Each block receives its entry's placements and blocked squares, found by
 * binary search in the layout's entry-ordered lists. The first unit in each slot paints the
 * coloured square and its key letter; later units in that slot add only their symbols.
 */
#include "plans/full_plan_page.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <set>
#include <span>

#include "plans/bay_entries.h"
#include "plans/bay_grid.h"
#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "plans/slot_texts.h"
#include "reports/page_layout.h"
#include "reports/scaled_surface.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

constexpr double kSquare = 142;
constexpr double kDeckHoldGap = 80;
constexpr int kBlocksPerRow = 5;
// The leftmost block of the first block row; blocks stand a square apart
// side by side and 320 twips apart one row under another.
constexpr double kFirstBlockX = 1542;
constexpr double kFirstBlockY = 2000;
constexpr double kBlockGapX = kSquare;
constexpr double kBlockGapY = 320;
// Three block rows of five blocks give the fifteen entries of one page.
constexpr int kBlockRows = FullPlanLayout::kEntriesPerPage / kBlocksPerRow;
constexpr BgrColor kGridColour = 0xE0E0E0;
constexpr double kKeyX = 601;
constexpr double kKeyTextX = 800;
// The colour key: rows 200 apart from y 4200, down to 10800 where the page has
// room; two columns between the paper's edge and the blocks when one does not
// hold every value.
constexpr double kColourKeyTop = 4200;
constexpr double kColourKeyStep = 200;
constexpr double kColourKeyLastRow = 10800;
constexpr int kColourKeyColumns = 2;
// Two columns start nearer the paper's edge, so that port codes fit whole.
constexpr double kTwoColumnKeyX = 200;
// Room kept between the plan and the footer rule, and between side-by-side texts.
constexpr double kFootClearance = 40;
constexpr double kTextGap = 60;
// The blocks' area of the page geometry: from the entry texts over the first
// block row to the foot of the last, and from the leftmost block to the tier
// codes right of the rightmost.
constexpr double kEntryTextAbove = 360;
constexpr double kTierCodeGap = 24;
constexpr double kBlocksTop = kFirstBlockY - kEntryTextAbove;
constexpr double kBlocksLeft = kFirstBlockX;
constexpr double kMarkRadius = 35;
constexpr double kBulgeRadius = 71;
constexpr double kPi = std::numbers::pi;
// A pie from angle 0 must start at a negative angle: -2 pi is the same place.
constexpr double kPieFromZero = -2 * kPi;
// A blocked square's reason code is made no smaller than half the plan's 4
// points (2 points on paper, read with a loupe like the plan's codes).
constexpr double kLeastReasonScale = 0.5;

// The names follow Symbol's order because DrawFullPlanSymbolKey casts each index to a Symbol. Both
// lists must keep the same order and length.
constexpr std::array<std::string_view, 12> kSymbolNames{
    "Empty",          "45 feet",       "High Cube",      "Reefer",
    "Class",          "Oversize Left", "Oversize Right", "Oversize Top",
    "Oversize Front", "Oversize Back", "40'in odd bay",  "Blocked"};

enum class Symbol {
    Empty,
    Feet45,
    HighCube,
    Reefer,
    Dangerous,
    OverLeft,
    OverRight,
    OverTop,
    OverFront,
    OverBack,
    InOddBay,
    Blocked
};

// A block's measures for the plan's row and tier lists: one square per row
// and tier, the hold under the deck.
class BlockGeometry {
  public:
    explicit BlockGeometry(const BayPlanLists& lists)
        : rows(CodeCount(lists.rows)),
          deckTiers(CodeCount(lists.deckTiers)),
          holdTiers(CodeCount(lists.holdTiers)) {}

    double Width() const { return kSquare * rows; }
    // One square per deck and hold tier, plus the gap between deck and hold.
    double Height() const { return kSquare * (deckTiers + holdTiers) + kDeckHoldGap; }
    double TierCodeX() const { return Width() + kTierCodeGap; }
    double SquareY(double y0, int tier) const {
        // Places past the deck tiers are hold tiers and sit below the gap. With 4 deck tiers, tier
        // place 4 starts at y0 + 4 * 142 + 80.
        return y0 + kSquare * tier + (tier >= deckTiers ? kDeckHoldGap : 0);
    }
    BlockCorner Corner(int blockOnPage) const {
        const int e = blockOnPage - 1;
        // Block 1 is the rightmost block of the first row, because e % 5 counts from the right and
        // e / 5 picks the row. Block 6 therefore starts the second row at the right.
        return {kFirstBlockX + (Width() + kBlockGapX) * (kBlocksPerRow - 1 - e % kBlocksPerRow),
                kFirstBlockY + (Height() + kBlockGapY) * (e / kBlocksPerRow)};
    }
    // The lowest and rightmost points of the blocks' area of a page.
    double Bottom() const { return Corner(kBlockRows * kBlocksPerRow).y + Height(); }
    // Block 1 is the rightmost block, so its tier codes are the rightmost text in the blocks'
    // area.
    double TierCodeLeft() const { return Corner(1).x + TierCodeX(); }

    int rows;
    int deckTiers;
    int holdTiers;
};

void QuarterDisc(Surface& surface, double x, double y, double from, double to) {
    surface.SetFill(FillStyle::Solid);
    surface.SetFillColor(kBlack);
    surface.Circle(x, y, kMarkRadius, kBlack, from, to);
    // The fill goes back to transparent so the boxes and arcs drawn after this stay outlines.
    surface.SetFill(FillStyle::Transparent);
}

void DrawSymbol(Surface& surface, Symbol symbol, double x, double y) {
    const double s = kSquare;
    switch (symbol) {
        case Symbol::Empty:
            // Each quarter disc takes a different corner of the square, so several marks can share
            // one square: empty bottom left, 45 feet top left, high cube top right, reefer bottom
            // right.
            QuarterDisc(surface, x, y + s, kPieFromZero, -kPi / 2);
            break;
        case Symbol::Feet45:
            QuarterDisc(surface, x, y, -3 * kPi / 2, kPieFromZero);
            break;
        case Symbol::HighCube:
            QuarterDisc(surface, x + s, y, -kPi, -3 * kPi / 2);
            break;
        case Symbol::Reefer:
            QuarterDisc(surface, x + s, y + s, -kPi / 2, -kPi);
            break;
        case Symbol::Dangerous:
            // A diamond through the midpoints of the four sides.
            surface.Line(x + s / 2, y, x + s, y + s / 2, kBlack);
            surface.Line(x + s, y + s / 2, x + s / 2, y + s, kBlack);
            surface.Line(x + s / 2, y + s, x, y + s / 2, kBlack);
            surface.Line(x, y + s / 2, x + s / 2, y, kBlack);
            break;
        case Symbol::OverBack:
            // These lines lie 107 and 35 twips below the square's top, about three quarters and
            // one quarter of its 142-twip height.
            surface.Line(x, y + 107, x + s, y + 107, kBlack);
            break;
        case Symbol::OverFront:
            surface.Line(x, y + 35, x + s, y + 35, kBlack);
            break;
        case Symbol::OverTop:
            surface.Circle(x + s / 2, y, kBulgeRadius, kBlack, 0, kPi, 0.6);
            break;
        case Symbol::OverLeft:
            surface.Circle(x, y + s / 2, kBulgeRadius, kBlack, kPi / 2, 3 * kPi / 2, 1.6);
            break;
        case Symbol::OverRight:
            surface.Circle(x + s, y + s / 2, kBulgeRadius, kBlack, 3 * kPi / 2, kPi / 2, 1.6);
            break;
        case Symbol::InOddBay:
            // A single diagonal marks a copy in the odd bay; Blocked draws both diagonals.
            surface.Line(x, y, x + s, y + s, kBlack);
            break;
        case Symbol::Blocked:
            surface.Line(x, y, x + s, y + s, kBlack);
            surface.Line(x, y + s, x + s, y, kBlack);
            break;
    }
}

void DrawContainerSymbols(Surface& surface, const CargoStore& store, int c, double x, double y) {
    // Every mark that applies is drawn, each in its own place, on the same square.
    if (store.Field(c, FieldLoaded) == "MT") DrawSymbol(surface, Symbol::Empty, x, y);
    if (store.Field(c, FieldSize) == "45") DrawSymbol(surface, Symbol::Feet45, x, y);
    if (IsHighCube(store.Field(c, FieldHeight))) DrawSymbol(surface, Symbol::HighCube, x, y);
    if (store.Field(c, FieldGroupType) == "RF") DrawSymbol(surface, Symbol::Reefer, x, y);
    if (!store.Field(c, FieldClass).empty()) DrawSymbol(surface, Symbol::Dangerous, x, y);
    // Out-of-gauge marks are drawn only when the height field is "OOG"; the over-size fields of
    // any other unit are ignored.
    if (store.Field(c, FieldHeight) != "OOG") return;
    if (!store.Field(c, FieldOverSizeAft).empty()) DrawSymbol(surface, Symbol::OverBack, x, y);
    if (!store.Field(c, FieldOverSizeFront).empty()) DrawSymbol(surface, Symbol::OverFront, x, y);
    if (!store.Field(c, FieldOverHeight).empty()) DrawSymbol(surface, Symbol::OverTop, x, y);
    if (!store.Field(c, FieldOverSizeLeft).empty()) DrawSymbol(surface, Symbol::OverLeft, x, y);
    if (!store.Field(c, FieldOverSizeRight).empty()) DrawSymbol(surface, Symbol::OverRight, x, y);
}

// 65 is 'A', so place 0 gives "A" and place 2 gives "C".
std::string KeyLetter(int place) { return std::string(1, static_cast<char>(65 + place)); }

void DrawBlockGrid(Surface& surface, const BlockGeometry& block, double x0, double y0) {
    const double deckBottom = y0 + kSquare * block.deckTiers;
    const double holdTop = deckBottom + kDeckHoldGap;
    const double holdBottom = holdTop + kSquare * block.holdTiers;
    // Deck and hold grids are drawn separately so no line crosses the gap between them; n rows
    // need n + 1 vertical lines.
    for (int i = 0; i <= block.rows; ++i) {
        const double x = x0 + kSquare * i;
        surface.Line(x, y0, x, deckBottom, kGridColour);
        surface.Line(x, holdTop, x, holdBottom, kGridColour);
    }
    for (int i = 0; i <= block.deckTiers; ++i)
        surface.Line(x0, y0 + kSquare * i, x0 + block.Width(), y0 + kSquare * i, kGridColour);
    for (int i = 0; i <= block.holdTiers; ++i)
        surface.Line(x0, holdTop + kSquare * i, x0 + block.Width(), holdTop + kSquare * i,
                     kGridColour);
}

class BlockPainter {
  public:
    BlockPainter(Surface& surface, const PlanPageContext& context, const FullPlanLook& look)
        : m_surface(surface), m_context(context), m_look(look) {}

    void Draw(const FullPlanLayout& layout, int entry, std::span<const FullPlanPlacement> squares,
              std::span<const FullPlanBlocked> blocked, BlockCorner corner) {
        const BlockGeometry block(layout.lists);
        m_surface.SetFont(m_context.FontOf(4));
        if (m_look.grid) DrawBlockGrid(m_surface, block, corner.x, corner.y);
        // Copies placed in the odd bay are drawn only when this block's entry is a single bay. In
        // a joined entry they are skipped.
        const bool single = IsSingleBay(layout.entries[static_cast<std::size_t>(entry)]);
        std::set<std::pair<int, int>> keyed;
        for (const FullPlanPlacement& p : squares) {
            if (p.inOddBay && !single) continue;
            // keyed records each row and tier already painted, so a later unit in the same slot
            // gets first == false. Copies always count as first and are never recorded.
            const bool first = p.inOddBay || keyed.emplace(p.row, p.tier).second;
            Square(p, corner.x + kSquare * p.row, block.SquareY(corner.y, p.tier), first);
        }
        for (const FullPlanBlocked& b : blocked)
            BlockedSquare(b, corner.x + kSquare * b.row, block.SquareY(corner.y, b.tier));
        m_surface.SetFont(m_context.FontOf(4));
        m_surface.SetFont(m_context.FontOf(6));
        // The entry text is centred over the block in the 360-twip band above its top line.
        PrintLayout::Center(m_surface, layout.entries[static_cast<std::size_t>(entry)], corner.x,
                            corner.x + block.Width(), corner.y - kEntryTextAbove, corner.y);
        m_surface.SetFont(m_context.FontOf(4));
        // Deck and hold codes are joined so that tier place t finds its code as the (t + 1)-th,
        // matching SquareY's deck-then-hold places.
        const std::string tiers = layout.lists.deckTiers + layout.lists.holdTiers;
        for (int t = 0; t < CodeCount(tiers); ++t) {
            PrintLayout::At(m_surface, CodeAt(tiers, t + 1), corner.x + block.TierCodeX(),
                            block.SquareY(corner.y, t) + 30);
        }
        for (int r = 0; r < block.rows; ++r) {
            // Row codes sit 120 twips above the block, under the entry text.
            PrintLayout::At(m_surface, CodeAt(layout.lists.rows, r + 1),
                            corner.x + kSquare * r + 30, corner.y - 120);
        }
    }

  private:
    // Crossed, with the reason code as large as the square lets it be, down
    // to a size still read with a loupe, then cut.
    void BlockedSquare(const FullPlanBlocked& b, double x, double y) {
        m_surface.Line(x, y, x + kSquare, y + kSquare, kBlack, LineShape::Box);
        DrawSymbol(m_surface, Symbol::Blocked, x, y);
        SurfaceFont font = m_context.FontOf(4);
        m_surface.SetFont(font);
        // Leaves a 10-twip margin inside the 142-twip square.
        const double room = kSquare - 10;
        const double width = m_surface.TextWidth(b.reason);
        if (width > room) {
            // The font shrinks by the overflow ratio, so width 264 in room 132 halves it, but
            // never below half. Text that is still too wide is then cut by FitToWidth.
            font.points *= std::max(room / width, kLeastReasonScale);
            m_surface.SetFont(font);
        }
        const std::string reason = FitToWidth(m_surface, b.reason, room);
        if (reason.empty()) return;
        const double textWidth = m_surface.TextWidth(reason);
        const double textHeight = m_surface.TextHeight(reason);
        const double left = x + (kSquare - textWidth) / 2;
        const double top = y + (kSquare - textHeight) / 2;
        // A white filled box behind the text hides the crossing lines under it.
        m_surface.Line(left, top, left + textWidth, top + textHeight, kWhite, LineShape::FilledBox);
        PrintLayout::At(m_surface, reason, left, top);
    }

    // A second unit in a slot adds only its symbols: its square and letter
    // would print over the first one's.
    void Square(const FullPlanPlacement& p, double x, double y, bool first) {
        if (!first) {
            DrawContainerSymbols(m_surface, m_context.store, p.container, x, y);
            return;
        }
        // The criterion indexes the table directly, so it must lie in 0..8 here.
        const int field = kColourCriteria[static_cast<std::size_t>(m_look.criterion)].field;
        const int index = m_context.values.ColourIndex(m_look.criterion,
                                                       m_context.store.Field(p.container, field));
        const ColourEntry white{kWhite, FillStyle::Solid};
        // With colours off the square is plain white, but the key letter below is still printed
        // for a listed value.
        ColourBox(m_surface, x, y, x + kSquare, y + kSquare,
                  m_look.useColours ? DrawingColour(m_context.colours, index) : white);
        // A copy shows only its square and the diagonal, with no letter and no other marks.
        if (p.inOddBay) {
            DrawSymbol(m_surface, Symbol::InOddBay, x, y);
            return;
        }
        // An empty or unlisted value has index -1: it gets no letter and, with colours on, the
        // no-colour entry.
        if (index >= 0)
            PrintLayout::Center(m_surface, KeyLetter(index), x, x + kSquare, y, y + kSquare);
        DrawContainerSymbols(m_surface, m_context.store, p.container, x, y);
    }

    Surface& m_surface;
    const PlanPageContext& m_context;
    const FullPlanLook& m_look;
};

// The colour key's letter boxes and values, column after column; values a
// column cannot hold end in "\x85". What two columns cannot hold is left out
// and "Continued..." said under the key.
void DrawColourKey(Surface& surface, const PlanPageContext& context, const FullPlanLook& look) {
    const std::vector<std::string>& values = context.values.Values(look.criterion);
    // The key ends at row y 10800, or higher when the footer rule leaves less room, keeping a
    // square's height clear above it.
    const double lowest = std::min(
        kColourKeyLastRow, surface.ScaleHeight() - kFooterRuleAbove - kFootClearance - kSquare);
    // Counts the rows that fit from 4200 to lowest, both ends included: lowest 10800 gives 6600 /
    // 200 + 1 = 34 rows.
    int rows = std::max(1, static_cast<int>((lowest - kColourKeyTop) / kColourKeyStep) + 1);
    // A second column is used only when one column cannot hold every value; there are never more
    // than two.
    const int columns = static_cast<int>(values.size()) > rows ? kColourKeyColumns : 1;
    const bool continued = static_cast<int>(values.size()) > rows * columns;
    // With 34 rows, 50 values fit in two columns. With 80 values the rows drop to 33, 66 values
    // are shown, and the freed line holds "Continued...".
    if (continued && rows > 1) --rows;  // the last line says so
    const std::size_t shown =
        std::min(values.size(), static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    const double left = columns > 1 ? kTwoColumnKeyX : kKeyX;
    // The columns share the width from the key's left edge to the blocks, less a gap.
    const double columnWidth = (kBlocksLeft - kTextGap - left) / columns;
    const ColourEntry transparent{kWhite, FillStyle::Transparent};
    for (std::size_t place = 0; place < shown; ++place) {
        const int p = static_cast<int>(place);
        // Values fill a column from top to bottom before the next one starts: place p lies in
        // column p / rows, row p % rows.
        const double x = left + columnWidth * (p / rows);
        const double y = kColourKeyTop + kColourKeyStep * (p % rows);
        ColourBox(surface, x, y, x + kSquare, y + kSquare,
                  look.useColours ? DrawingColour(context.colours, p) : transparent);
        PrintLayout::Center(surface, KeyLetter(p), x, x + kSquare, y, y + kSquare);
        // The text keeps the same offset from its box as the symbol key's text.
        const double textX = x + kKeyTextX - kKeyX;
        PrintLayout::At(
            surface,
            PrintLayout::Shortened(surface, values[place], x + columnWidth - kTextGap - textX),
            textX, y);
    }
    if (continued) {
        PrintLayout::At(surface, "Continued...", left, kColourKeyTop + kColourKeyStep * rows);
    }
}

void DrawKeys(Surface& surface, const PlanPageContext& context, const FullPlanLook& look) {
    DrawFullPlanSymbolKey(surface, kKeyX, 1800);
    DrawColourKey(surface, context, look);
}

// The scale of the blocks' area: 1 where the page has room for the page
// geometry between the header and the footer rule, else as much smaller as
// makes it fit, fonts and squares alike.
double BlocksScale(Surface& surface, const PlanPageContext& context, const BlockGeometry& block) {
    surface.SetFont(context.FontOf(4));
    const double bottom = block.Bottom();
    // The right edge includes the width of a two-digit tier code past the rightmost block.
    const double right = block.TierCodeLeft() + surface.TextWidth("00");
    const double footLimit = surface.ScaleHeight() - kFooterRuleAbove - kFootClearance;
    const double rightLimit = surface.ScaleWidth() - kFootClearance;
    // The smaller of the height and width ratios decides. The clamp to 0.1..1 means a roomy page
    // never enlarges the plan. A block area 1.5 times the room gives 0.667.
    return std::clamp(std::min((footLimit - kBlocksTop) / (bottom - kBlocksTop),
                               (rightLimit - kBlocksLeft) / (right - kBlocksLeft)),
                      0.1, 1.0);
}

// The items of an entry in a list ordered by entry.
template <typename Item>
std::span<const Item> OfEntry(const std::vector<Item>& items, int entry) {
    const auto byEntry = [](const Item& a, const Item& b) { return a.entry < b.entry; };
    // Only entry is set on the search key because the comparator reads nothing else. The list must
    // be ordered by entry, as BuildFullPlanLayout leaves it.
    Item key;
    key.entry = entry;
    const auto [from, to] = std::equal_range(items.begin(), items.end(), key, byEntry);
    return {from, to};
}

}  // namespace

void DrawFullPlanSymbolKey(Surface& surface, double x, double y) {
    const ColourEntry white{kWhite, FillStyle::Solid};
    for (std::size_t i = 0; i < kSymbolNames.size(); ++i) {
        const double top = y + kSymbolKeyStep * static_cast<double>(i);
        ColourBox(surface, x, top, x + kSquare, top + kSquare, white);
        // Each symbol is shown alone on a white square, at its place in the plan's squares.
        DrawSymbol(surface, static_cast<Symbol>(i), x, top);
        PrintLayout::At(surface, kSymbolNames[i], x + kKeyTextX - kKeyX, top);
    }
}

BlockCorner FullPlanBlockCorner(int blockOnPage, const BayPlanLists& lists) {
    return BlockGeometry(lists).Corner(blockOnPage);
}

void DrawFullPlanPage(Surface& surface, const PlanPageContext& context,
                      const FullPlanLayout& layout, const FullPlanLook& look, int page) {
    // Only the screen gets an explicit clear.
    if (context.screen) surface.Cls();
    surface.SetDrawWidth(1);
    surface.SetFill(FillStyle::Transparent);
    // Page 2 shows entries 15..29 (0-based); the last page shows whatever entries remain.
    const int first = (page - 1) * FullPlanLayout::kEntriesPerPage;
    const int last =
        std::min(first + FullPlanLayout::kEntriesPerPage, static_cast<int>(layout.entries.size()));
    const BlockGeometry block(layout.lists);
    // Everything the painter draws goes through this scaled surface; the keys and the header below
    // use the unscaled one.
    ScaledSurface blocks(surface, BlocksScale(surface, context, block), kBlocksLeft, kBlocksTop);
    BlockPainter painter(blocks, context, look);
    for (int entry = first; entry < last; ++entry) {
        // Block places on a page count from 1, so the page's first entry takes the first row's
        // rightmost block.
        painter.Draw(layout, entry, OfEntry(layout.placements, entry),
                     OfEntry(layout.blocked, entry), block.Corner(entry - first + 1));
    }
    surface.SetFont(context.FontOf(4));
    DrawKeys(surface, context, look);
    surface.SetFont(context.FontOf(8));
    PageHeaderTexts header = context.header;
    // The page count comes from the layout: one page per 15 entries, and at least one page.
    header.pageCount = layout.PageCount();
    PrintLayout::Header(
        surface, page,
        "Bay Plan Filtered by - " +
            std::string(kColourCriteria[static_cast<std::size_t>(look.criterion)].text),
        header);
}

FullPlanReport::FullPlanReport(PlanPageContext context, const FullPlanLayout& layout,
                               FullPlanLook look)
    : m_context(std::move(context)), m_layout(layout), m_look(look) {}

void FullPlanReport::DrawPage(Surface& surface, int page) {
    DrawFullPlanPage(surface, m_context, m_layout, m_look, page);
}

}  // namespace quaymark
