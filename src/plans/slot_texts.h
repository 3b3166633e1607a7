#pragma once

#include <string>
#include <string_view>

#include "reports/surface.h"

namespace quaymark {

struct BayCell;

// What a slot's texts are set with in a font: the line step and the widths
// of "i" (the gap before a right-aligned text's end) and of a space. Measured
// once a page: a plan draws thousands of slot texts.
struct SlotTextMetrics {
    double lineHeight = 0;
    double iWidth = 0;
    double spaceWidth = 0;
};
// lineStep: the line step in text heights.
SlotTextMetrics MeasureSlotTexts(const Surface& surface, double lineStep);

// Where the six text lines of a slot's box go: from (left, top), one line
// apart, the right-hand texts ending one "i" width before right.
struct SlotTextFrame {
    double left = 0;
    double top = 0;
    double right = 0;
    SlotTextMetrics metrics;
};

// The font size at which a slot's six lines, lineStep text heights apart,
// fill a text room of width by height: basePoints where the room allows, less
// where the box is too low or too narrow. Leaves the surface in that size.
double FitSlotTextPoints(Surface& surface, double basePoints, double width, double height,
                         double lineStep);

// The text cut to fit width, ending in "…" where it was cut; empty when not
// even that fits.
std::string FitToWidth(const Surface& surface, std::string_view text, double width);

// The texts of an occupied cell: "Occupied by 40'" for a covered slot, else
// its lines, a line's left text cut where it would reach its right text. True
// when the cell is an error cell, which its plan crosses out.
bool DrawBayCellTexts(Surface& surface, const BayCell& cell, const SlotTextFrame& frame);

// A blocked location's box (x, y, width, height): crossed from corner to
// corner and, unless the cell holds a unit of its own, its reason code on a
// white ground in the middle, or under "Occupied by 40'" where a forty of the
// bay before covers it.
void DrawBlockedMark(Surface& surface, const BayCell& cell, double x, double y, double width,
                     double height, const SlotTextFrame& frame, BgrColor colour);

}  // namespace quaymark
