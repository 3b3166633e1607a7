#pragma once

#include "plans/colour_table.h"

namespace quaymark {

class Surface;

// The colour set-up window's pictures, in twips.
inline constexpr double kSwatchStep = 400;
inline constexpr double kSwatchListHeight = kSwatchStep * kColourCount + 200;

// Entries 0..39 one under the other, each a box in its colour and pattern
// with "Quaymark_" and its number; the selected one framed thick.
void DrawColourSwatches(Surface& surface, const ColourTable& table, int selected);
// The swatch under a point of the list; -1 outside.
int SwatchAt(double x, double y);

// The six pattern samples, solid, upward, downward in the first column and
// cross, diagonal cross, horizontal in the second; the selected one framed.
void DrawPatternSamples(Surface& surface, FillStyle selected);
// The pattern of the sample under a point; Solid outside the samples' rows.
FillStyle PatternAt(double x, double y);

}  // namespace quaymark
