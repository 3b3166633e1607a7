/*
 * Draws the notes under the stack weight summary and splits its columns into printable bands.
 * DrawStackWeightNotes places three blocks from right to left: the hold limits, then the deck
 * limits to their left, then the legend. Each block moves left of its preferred position when its
 * widest line would not fit in the room to its right.
 */
#include "reports/stack_weight_pages.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "grid/grid.h"
#include "reports/list_page.h"
#include "reports/page_layout.h"
#include "reports/print_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

constexpr int kDeckLimitsLeft = 11600;
constexpr int kHoldLimitsLeft = 13600;
constexpr int kNoteGap = 120;

// The width of the widest line of a wrapped block, with the space WrappText
// puts in front.
double BlockWidth(const Surface& surface, std::string_view text) {
    double widest = 0;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        widest = std::max(widest, surface.TextWidth(" " + std::string(text.substr(0, end))));
        // npos ends the loop after the last line, and an empty text gives a width of 0.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
    return widest;
}

}  // namespace

void DrawStackWeightNotes(Surface& surface, const ListPageNotes& notes) {
    const double y = surface.ScaleHeight() - kNoteLineAbove;
    const double right = std::min<double>(kListTableRight, surface.ScaleWidth());
    // For example, with right at 16000 and a 3000-twip block, min(13600, 13000) starts the hold
    // limits at 13000.
    const double holdLeft =
        std::min<double>(kHoldLimitsLeft, right - BlockWidth(surface, notes.stackHoldLimits));
    const double deckLeft = std::min<double>(
        kDeckLimitsLeft, holdLeft - kNoteGap - BlockWidth(surface, notes.stackDeckLimits));
    const std::string legend =
        notes.stackLegend + "; bold numbers are stacks that exeed preset weight limits:";
    const double legendRight = deckLeft - kNoteGap;
    // The legend prints on one line when it fits before the deck limits. Otherwise it wraps
    // between the left margin and legendRight, down to above the footer rule.
    if (kLeftMargin + surface.TextWidth(legend) <= legendRight)
        PrintLayout::At(surface, legend, kLeftMargin, y);
    else
        PrintLayout::WrappText(surface, legend, kLeftMargin, y, legendRight,
                               surface.ScaleHeight() - kFooterRuleAbove, 0);
    const double top = y - kStackLimitsAboveLegend;
    PrintLayout::WrappText(surface, notes.stackHoldLimits, holdLeft, top, right, y + 1000, 0);
    PrintLayout::WrappText(surface, notes.stackDeckLimits, deckLeft, top, holdLeft - kNoteGap,
                           y + 1000, 0);
}

std::vector<ColumnBand> StackWeightBands(const Grid& list, double scaleWidth) {
    return SplitColumnBands(ListColumnEdges(list, ReportKind::StackWeightSummary), 1, scaleWidth);
}

}  // namespace quaymark
