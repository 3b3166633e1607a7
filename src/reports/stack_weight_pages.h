#pragma once

#include <vector>

#include "reports/column_bands.h"
#include "reports/pagination.h"

namespace quaymark {

class Grid;
class Surface;
struct ListPageNotes;

// How far above the legend line the limits block under the stack weight table
// starts: the limit texts are wrapped from there.
inline constexpr int kStackLimitsAboveLegend = 120;

// The legend and the two limit blocks under the table: the legend at the
// left margin, the 20'/40' deck limits from x 11600 and the hold limits from
// x 13600. Where the surface's font makes a text too wide for its place, the
// limit blocks move left so that they end at the table's right edge, and the
// legend is wrapped in the room left of them: no text runs into another.
void DrawStackWeightNotes(Surface& surface, const ListPageNotes& notes);

// The column bands of the stack weight table: one when every row column fits
// across the page, else as many as it takes, each repeating the "Bay/Row"
// column.
std::vector<ColumnBand> StackWeightBands(const Grid& list, double scaleWidth);

}  // namespace quaymark
