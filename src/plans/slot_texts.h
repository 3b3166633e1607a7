#pragma once

#include <string>
#include <string_view>

#include "reports/surface.h"

namespace quaymark {

struct BayCell;

// Where the six text lines of a slot's box go: from (left, top), one
// lineHeight apart, the right-hand texts ending one "i" width before right.
struct SlotTextFrame {
    double left = 0;
    double top = 0;
    double right = 0;
    double lineHeight = 0;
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
