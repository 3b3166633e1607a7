#include "plans/bay_plan_page.h"

#include <algorithm>
#include <cmath>

#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "platform/numbers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

constexpr double kGridLeft = 590;
constexpr double kCellWidth = 800;
constexpr double kHighCubeExtra = 0.1;  // of a line
// Room under the grid for the stack weights and the footer.
constexpr double kRoomUnderGrid = 1100;
constexpr double kTextRight = 760;
constexpr BgrColor kScreenGridColour = 0xE0E0E0;
constexpr BgrColor kOogColour = 0xC0C0C0;
constexpr int kRows = 19;
constexpr int kTiers = 9;

// Widths in centimetres that a cell's width and height stand for.
constexpr double kCellWidthCm = 244;
constexpr double kCellHeightCm = 260;

void DrawHeadings(Surface& surface, const PlanPageContext& context, const BayPageLines& lines,
                  BaySide side) {
    surface.SetFont(context.FontOf(8));
    for (int k = 1; k <= kRows; ++k) {
        PrintLayout::Center(surface, CodeAt(kRowOrder, k), kGridLeft + kCellWidth * (k - 1),
                            kGridLeft + kCellWidth * k, 1400, 2200);
    }
    const std::string_view tiers = side == BaySide::Deck ? kDeckTierOrder : kHoldTierOrder;
    for (int m = 0; m < kTiers; ++m) {
        PrintLayout::Center(surface, CodeAt(tiers, m + 1), 0, kGridLeft,
                            lines.top + lines.pitch * m, lines.top + lines.pitch * (m + 1));
    }
    if (!context.screen) return;
    for (int j = 0; j <= kRows; ++j) {
        const double x = kGridLeft + kCellWidth * j;
        surface.Line(x, lines.top, x, lines.bottom, kScreenGridColour);
    }
    for (int m = 0; m <= kTiers; ++m) {
        const double y = lines.top + lines.pitch * m;
        surface.Line(kGridLeft, y, kGridLeft + kCellWidth * kRows, y, kScreenGridColour);
    }
}

// Three screen pixels at the paper's size.
constexpr double kBarThickness = 45;

void DrawBars(Surface& surface, const BayCell& cell, double x, double y) {
    const double barY = y + 25;
    if (cell.is40) Bar(surface, x + 20, x + 250, barY, kBarThickness, kBlack);
    if (cell.isHighCube) Bar(surface, x + 330, x + 560, barY, kBarThickness, kBlack);
    if (cell.is45) Bar(surface, x + 630, x + 860, barY, kBarThickness, kBlack);
}

void DrawCellTexts(Surface& surface, const BayCell& cell, double tx, double ty, double h,
                   double pitch) {
    if (DrawBayCellTexts(surface, cell, tx, ty, h, tx + kTextRight))
        surface.Line(tx, ty, tx + kCellWidth, ty + 0.8 * pitch, kBlack);
}

void DrawOutOfGauge(Surface& surface, const CargoStore& store, int container, double x, double y,
                    double height) {
    surface.SetFill(FillStyle::DiagonalCross);
    surface.SetFillColor(kOogColour);
    surface.Circle(x + 120, y + 120, 40, kBlack);
    const double left = LeadingNumber(store.Field(container, FieldOverSizeLeft));
    const double right = LeadingNumber(store.Field(container, FieldOverSizeRight));
    const double top = LeadingNumber(store.Field(container, FieldOverHeight));
    if (left > 0) {
        const double width = kCellWidth * left / kCellWidthCm;
        surface.Line(x - width, y, x, y + height, kOogColour, LineShape::Box);
    }
    if (right > 0) {
        const double width = kCellWidth * right / kCellWidthCm;
        surface.Line(x + kCellWidth, y, x + kCellWidth + width, y + height, kOogColour,
                     LineShape::Box);
    }
    if (top > 0) {
        const double over = height * top / kCellHeightCm;
        surface.Line(x, y - over, x + kCellWidth, y, kOogColour, LineShape::Box);
    }
    surface.SetFill(FillStyle::Transparent);
}

void DrawCell(Surface& surface, const PlanPageContext& context, const BayCell& cell, double x,
              double y, double height, double extra, double h, double pitch) {
    const ColourEntry white{kWhite, FillStyle::Solid};
    const ColourEntry& fill =
        cell.colourIndex < 0 ? white : DrawingColour(context.colours, cell.colourIndex);
    ColourBox(surface, x, y, x + kCellWidth, y + height, fill);
    DrawBars(surface, cell, x, y);
    DrawCellTexts(surface, cell, x + 30, y + extra + 40, h, pitch);
    if (context.store.Field(cell.Container(), FieldHeight) == "OOG")
        DrawOutOfGauge(surface, context.store, cell.Container(), x, y, height);
}

}  // namespace

std::string_view SideText(BaySide side) { return side == BaySide::Deck ? "On Deck" : "In Hold"; }

std::string_view CriterionText(int criterion) {
    if (criterion < 0 || criterion >= kCriterionCount) return "No Colors";
    return kColourCriteria[criterion].text;
}

std::string BayPlanTitle(const BayPlanView& view, const BayPlanCounts& counts, int hiddenCount) {
    std::string title = "Bay : " + view.entry + "   (" + std::string(SideText(view.side)) +
                        "),    20FT Units = " + std::to_string(counts.twentyFoot) +
                        ",   40FT Units = " + std::to_string(counts.fortyFoot) +
                        ",   Active filter: " + std::string(CriterionText(view.criterion));
    if (hiddenCount > 0) {
        title += "   -  " + std::to_string(hiddenCount) +
                 " containers could not be shown due to drawing limits, but they still exist.";
    }
    return title;
}

BayPlanCounts DrawBayPlanPage(Surface& surface, const PlanPageContext& context,
                              const BayPlanView& view, const BayGrid& grid) {
    if (context.screen) surface.Cls();
    surface.SetDrawWidth(1);
    surface.SetFill(FillStyle::Transparent);
    const BayPageLines lines = BayPageLinesOf(surface.ScaleHeight());
    DrawHeadings(surface, context, lines, view.side);
    surface.SetFont(context.FontOf(6));
    const double h = 0.9 * surface.TextHeight("Wg");
    BayPlanCounts counts;
    for (int r = 1; r <= std::min(kRows, grid.Rows()); ++r) {
        const double x = kCellWidth * r - 210;
        double y = lines.bottom;
        double stackKilograms = 0;
        for (int t = std::min(kTiers, grid.Tiers()); t >= 1; --t) {
            const BayCell& cell = grid.At(r, t);
            if (cell.occupant == 0) {
                y -= lines.pitch;
                continue;
            }
            const double extra = cell.isHighCube ? kHighCubeExtra * lines.pitch : 0;
            y -= lines.pitch + extra;
            DrawCell(surface, context, cell, x, y, lines.pitch + extra, extra, h, lines.pitch);
            const int container = cell.Container();
            if (context.store.Field(container, FieldSize) == "20")
                ++counts.twentyFoot;
            else
                ++counts.fortyFoot;
            stackKilograms += LeadingNumber(context.store.Field(container, FieldWeight));
        }
        PrintLayout::Center(surface, FormatNumber(stackKilograms / 1000, "###0.0"), x,
                            x + kCellWidth, surface.ScaleHeight() - 1000,
                            surface.ScaleHeight() - 580);
    }
    surface.SetFont(context.FontOf(8));
    PageHeaderTexts header = context.header;
    header.pageCount = 1;
    PrintLayout::Header(surface, 1, BayPlanTitle(view, counts, grid.hiddenCount), header);
    return counts;
}

// On a page too short for the described grid the lines close up, leaving
// room above for a stack of nine high cubes: it stops at the grid's described
// top instead of running into the title.
BayPageLines BayPageLinesOf(double pageHeight) {
    BayPageLines lines;
    if (pageHeight - kRoomUnderGrid >= lines.bottom) return lines;
    const double describedTop = lines.top;
    lines.bottom = pageHeight - kRoomUnderGrid;
    lines.pitch = (lines.bottom - describedTop) / (kTiers * (1 + kHighCubeExtra));
    lines.top = lines.bottom - kTiers * lines.pitch;
    return lines;
}

bool DrawBayCellTexts(Surface& surface, const BayCell& cell, double left, double top,
                      double lineHeight, double right) {
    const auto line = [&](int k) { return top + k * lineHeight; };
    if (cell.IsOverlap()) {
        PrintLayout::At(surface, "Occupied", left + 60, line(2));
        PrintLayout::At(surface, "by 40'", left + 60, line(3));
        return false;
    }
    PrintLayout::ToRight(surface, cell.lines[0], right, line(0));
    PrintLayout::At(surface, cell.lines[1], left, line(1));
    PrintLayout::At(surface, cell.lines[2], left, line(2));
    PrintLayout::ToRight(surface, cell.fullEmpty, right, line(2));
    PrintLayout::At(surface, cell.lines[3], left, line(3));
    PrintLayout::At(surface, cell.lines[4], left, line(4));
    PrintLayout::ToRight(surface, cell.lines[5], right, line(4));
    PrintLayout::At(surface, cell.lines[6], left, line(5));
    PrintLayout::ToRight(surface, cell.lines[7], right, line(5));
    return cell.lines[2] == "** Error **";
}

BayPlace BayPlaceAt(double x, double y, double pageHeight) {
    const BayPageLines lines = BayPageLinesOf(pageHeight);
    const int row = static_cast<int>(std::floor((x + 210) / kCellWidth));
    const int tier = static_cast<int>(std::floor((y - lines.top) / lines.pitch)) + 1;
    if (row < 1 || row > kRows || tier < 1 || tier > kTiers) return {};
    return {row, tier};
}

BayGrid FillEntrySide(const CargoStore& store, const std::vector<BayEntry>& entries, int entry,
                      BaySide side, int criterion, const CriterionValues* values) {
    const BayEntry& shown = entries[static_cast<std::size_t>(entry)];
    const int previous = entry > 0 ? entries[static_cast<std::size_t>(entry - 1)].start : 0;
    BayGridRequest request = SideRequest(shown.text, shown.start, previous, side);
    request.criterion = criterion;
    request.values = values;
    return FillBayGrid(store, request);
}

BayPlanReport::BayPlanReport(PlanPageContext context, const std::vector<BayEntry>& entries,
                             std::vector<int> chosen, BaySides sides, int criterion)
    : m_context(std::move(context)), m_entries(entries), m_criterion(criterion) {
    for (int entry : chosen) {
        if (sides != BaySides::HoldOnly) m_pages.emplace_back(entry, BaySide::Deck);
        if (sides != BaySides::DeckOnly) m_pages.emplace_back(entry, BaySide::Hold);
    }
}

int BayPlanReport::Paginate(Surface&) { return std::max(1, static_cast<int>(m_pages.size())); }

void BayPlanReport::DrawPage(Surface& surface, int page) {
    if (page < 1 || page > static_cast<int>(m_pages.size())) return;
    const auto [entry, side] = m_pages[static_cast<std::size_t>(page - 1)];
    const BayGrid grid =
        FillEntrySide(m_context.store, m_entries, entry, side, m_criterion, &m_context.values);
    DrawBayPlanPage(surface, m_context,
                    {m_entries[static_cast<std::size_t>(entry)].text, side, m_criterion}, grid);
}

}  // namespace quaymark
