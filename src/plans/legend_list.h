#pragma once

#include <string>
#include <vector>

#include "plans/colour_table.h"

namespace quaymark {

class CriterionValues;
class Surface;

// What the legend shows: a criterion's values with their colours; -1 is
// "No Colors". The full plan keys each value by a letter.
struct LegendRequest {
    const CriterionValues& values;
    const ColourTable& colours;
    int criterion = -1;
    bool fullPlan = false;
};

// The legend's lines: "A- NLRTM" in the full plan, the value alone otherwise.
std::vector<std::string> LegendTexts(const LegendRequest& request);

// The height in twips of a legend list of count values.
double LegendListHeight(int count);

// The picture above the list that explains the marks of the plan's cells:
// the full plan's symbols, or the bay plan's bars and out-of-gauge marks.
double LegendKeyHeight(bool fullPlan);
void DrawLegendKey(Surface& surface, bool fullPlan);

// The list: a coloured box and the text of each value 260 twips apart, or
// "Nothing to display".
void DrawLegendList(Surface& surface, const LegendRequest& request);

}  // namespace quaymark
