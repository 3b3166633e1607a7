/*
 * Builds the legend that explains a plan's colours and cell marks: LegendTexts turns a criterion's
 * values into lines (prefixed with a letter in the full plan), DrawLegendList draws each line
 * beside a box in that value's colour, and DrawLegendKey draws the picture of cell marks above it.
 * The two height functions give the room these parts take, so a caller can place them before
 * drawing.
 */
#include "plans/legend_list.h"

#include <algorithm>

#include "plans/colour_criteria.h"
#include "plans/full_plan_page.h"
#include "plans/plan_page_context.h"

namespace quaymark {

std::vector<std::string> LegendTexts(const LegendRequest& request) {
    std::vector<std::string> texts;
    // A criterion of -1 ("No Colors") or any value out of range yields no lines, and
    // DrawLegendList then prints "Nothing to display".
    if (request.criterion < 0 || request.criterion >= kCriterionCount) return texts;
    const std::vector<std::string>& values = request.values.Values(request.criterion);
    for (std::size_t j = 0; j < values.size(); ++j) {
        // The key is the letter at place j counted from A, so the first value reads "A- " plus its
        // text and the second "B- ".
        const std::string key =
            request.fullPlan ? std::string(1, static_cast<char>(65 + j)) + "- " : std::string();
        texts.push_back(key + values[j]);
    }
    return texts;
}

namespace {

constexpr int kSymbolCount = 11;
constexpr double kBayKeyHeight = 1500;
constexpr BgrColor kOogColour = 0xC0C0C0;

// A box of the bay plan with its three bars, and the out-of-gauge mark.
void DrawBayPlanKey(Surface& surface) {
    surface.Line(60, 300, 860, 800, kBlack, LineShape::Box);
    for (double bar : {20.0, 330.0, 630.0}) Bar(surface, 60 + bar, 60 + bar + 230, 325, 45, kBlack);
    PrintLayout::At(surface, " 40", 80, 100);
    PrintLayout::At(surface, " HC", 390, 100);
    PrintLayout::At(surface, " 45", 690, 100);
    surface.SetFill(FillStyle::DiagonalCross);
    surface.SetFillColor(kOogColour);
    surface.Circle(180, 1100, 40, kBlack);
    surface.Line(60, 1250, 860, 1400, kOogColour, LineShape::Box);
    surface.SetFill(FillStyle::Transparent);
    PrintLayout::At(surface, "Out of gauge", 300, 1020);
    PrintLayout::At(surface, "Over-size, to scale", 960, 1250);
}

}  // namespace

// The full plan's key takes 100 + 200 × 11 = 2300 twips; the bay plan's takes a fixed 1500.
double LegendKeyHeight(bool fullPlan) {
    return fullPlan ? 100 + kSymbolKeyStep * kSymbolCount : kBayKeyHeight;
}

void DrawLegendKey(Surface& surface, bool fullPlan) {
    if (fullPlan)
        DrawFullPlanSymbolKey(surface, 60, 60);
    else
        DrawBayPlanKey(surface);
}

// At least ten lines' room, 280 twips each: 3 values give 2800 twips and 12 give 3360, more than
// the 260-twip steps the lines are drawn at.
double LegendListHeight(int count) { return std::max(count, 10) * 280.0; }

void DrawLegendList(Surface& surface, const LegendRequest& request) {
    const std::vector<std::string> texts = LegendTexts(request);
    if (texts.empty()) {
        PrintLayout::At(surface, "Nothing to display", 60, 60);
        return;
    }
    for (std::size_t j = 0; j < texts.size(); ++j) {
        const double y = 260.0 * static_cast<double>(j);
        // Line j takes its colour from the colour table at the same place j as its value.
        ColourBox(surface, 60, y + 40, 360, y + 200,
                  DrawingColour(request.colours, static_cast<int>(j)));
        PrintLayout::At(surface, texts[j], 440, y + 10);
    }
}

}  // namespace quaymark
