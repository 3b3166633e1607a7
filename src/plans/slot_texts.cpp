/*
 * Sizes, fits and draws the text lines inside a bay-plan slot box. FitSlotTextPoints sets the
 * surface font first, and MeasureSlotTexts then measures at that size, so the two must run in that
 * order. Their results form a SlotTextFrame that DrawBayCellTexts and DrawBlockedMark place texts
 * by. Each text goes through FitToWidth, which ends a cut text in the ellipsis.
 */
#include "plans/slot_texts.h"

#include <algorithm>

#include "plans/bay_grid.h"
#include "reports/print_layout.h"

namespace quaymark {

namespace {

// "…" in the plans' code page.
constexpr std::string_view kEllipsis = "\x85";
// A full line of a usual slot: weight and ISO type. Wider texts are cut.
constexpr std::string_view kWidestLine = "99.9 45G1";

// Only trailing spaces go; an empty or all-space text gives an empty view.
std::string_view RightTrimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// A line of two texts: the right one ends one "i" width before right and
// gets its room first; the left one is cut where it would meet it.
void DrawLinePair(Surface& surface, std::string_view leftText, std::string_view rightText,
                  const SlotTextFrame& frame, double y) {
    // Room runs from left to one "i" width before right. Example: left 0, right 1000 and iWidth 50
    // give room 950; a right text 300 wide leaves the left text 950 - 300 - spaceWidth.
    const double room = frame.right - frame.metrics.iWidth - frame.left;
    // One buffer serves both cuts: the right text is drawn before the buffer is reused for the
    // left one.
    std::string cut;
    std::string_view right = RightTrimmed(rightText);
    double rightWidth = right.empty() ? 0 : surface.TextWidth(right);
    if (rightWidth > room) {
        cut = FitToWidth(surface, right, room);
        right = cut;
        // Measured again, as the cut text with its ellipsis is narrower than room and may be
        // empty.
        rightWidth = surface.TextWidth(right);
    }
    if (!right.empty())
        PrintLayout::At(surface, right, frame.right - frame.metrics.iWidth - rightWidth, y);
    std::string_view left = RightTrimmed(leftText);
    if (left.empty()) return;
    const double leftRoom = right.empty() ? room : room - rightWidth - frame.metrics.spaceWidth;
    if (surface.TextWidth(left) > leftRoom) {
        cut = FitToWidth(surface, left, leftRoom);
        left = cut;
    }
    if (!left.empty()) PrintLayout::At(surface, left, frame.left, y);
}

}  // namespace

SlotTextMetrics MeasureSlotTexts(const Surface& surface, double lineStep) {
    // "Wg" has both an ascender and a descender, so its height spans a full line.
    return {lineStep * surface.TextHeight("Wg"), surface.TextWidth("i"), surface.TextWidth(" ")};
}

double FitSlotTextPoints(Surface& surface, double basePoints, double width, double height,
                         double lineStep) {
    SurfaceFont font = surface.Font();
    font.points = basePoints;
    surface.SetFont(font);
    // Six lines take five steps plus one full text height; with lineStep 1.2 that is 7 text
    // heights.
    const double needHeight = (5 * lineStep + 1) * surface.TextHeight("Wg");
    const double needWidth = surface.TextWidth(kWidestLine) + surface.TextWidth("i");
    double scale = 1;
    // The scale never exceeds 1, so basePoints is a ceiling; a zero measure leaves it alone, and
    // the max below keeps a negative room from giving a negative size.
    if (needHeight > 0) scale = std::min(scale, height / needHeight);
    if (needWidth > 0) scale = std::min(scale, width / needWidth);
    font.points = basePoints * std::max(scale, 0.0);
    surface.SetFont(font);
    return font.points;
}

// Characters are dropped one at a time from the end until the rest plus the ellipsis fits; if even
// the ellipsis alone does not fit, the result is empty.
std::string FitToWidth(const Surface& surface, std::string_view text, double width) {
    text = RightTrimmed(text);
    if (surface.TextWidth(text) <= width) return std::string(text);
    std::string cut(text);
    while (!cut.empty()) {
        cut.pop_back();
        if (surface.TextWidth(std::string(cut) + std::string(kEllipsis)) <= width)
            return cut + std::string(kEllipsis);
    }
    return {};
}

bool DrawBayCellTexts(Surface& surface, const BayCell& cell, const SlotTextFrame& frame) {
    const auto line = [&](int k) { return frame.top + k * frame.metrics.lineHeight; };
    if (cell.IsOverlap()) {
        // One twelfth of the box width, but never more than 60 twips.
        const double indent = std::min(60.0, (frame.right - frame.left) / 12);
        SlotTextFrame occupied = frame;
        occupied.left += indent;
        DrawLinePair(surface, "Occupied", {}, occupied, line(2));
        DrawLinePair(surface, "by 40'", {}, occupied, line(3));
        return false;
    }
    DrawLinePair(surface, {}, cell.lines[0], frame, line(0));
    DrawLinePair(surface, cell.lines[1], {}, frame, line(1));
    DrawLinePair(surface, cell.lines[2], cell.fullEmpty, frame, line(2));
    DrawLinePair(surface, cell.lines[3], {}, frame, line(3));
    DrawLinePair(surface, cell.lines[4], cell.lines[5], frame, line(4));
    DrawLinePair(surface, cell.lines[6], cell.lines[7], frame, line(5));
    return cell.lines[2] == "** Error **";
}

void DrawBlockedMark(Surface& surface, const BayCell& cell, double x, double y, double width,
                     double height, const SlotTextFrame& frame, BgrColor colour) {
    // The outline is drawn only for an empty location; the cross is drawn in every case.
    if (cell.occupant == 0) surface.Line(x, y, x + width, y + height, colour, LineShape::Box);
    surface.Line(x, y, x + width, y + height, colour);
    surface.Line(x, y + height, x + width, y, colour);
    if (cell.occupant > 0) return;
    const std::string reason =
        FitToWidth(surface, cell.blockedReason, frame.right - frame.left - frame.metrics.iWidth);
    if (reason.empty()) return;
    const double textWidth = surface.TextWidth(reason);
    const double textHeight = surface.TextHeight(reason);
    const double left = x + (width - textWidth) / 2;
    const double top =
        cell.IsOverlap() ? frame.top + 4 * frame.metrics.lineHeight : y + (height - textHeight) / 2;
    const double pad = frame.metrics.iWidth / 2;
    // The white ground reaches half an "i" width beyond the text on each side.
    surface.Line(left - pad, top, left + textWidth + pad, top + textHeight, kWhite,
                 LineShape::FilledBox);
    // The reason takes the mark's colour, and the fore colour is put back afterwards.
    const BgrColor textColour = surface.ForeColor();
    surface.SetForeColor(colour);
    PrintLayout::At(surface, reason, left, top);
    surface.SetForeColor(textColour);
}

}  // namespace quaymark
