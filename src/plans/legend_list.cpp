#include "plans/legend_list.h"

#include <algorithm>

#include "plans/colour_criteria.h"
#include "plans/plan_page_context.h"

namespace quaymark {

std::vector<std::string> LegendTexts(const LegendRequest& request) {
    std::vector<std::string> texts;
    if (request.criterion < 0 || request.criterion >= kCriterionCount) return texts;
    const std::vector<std::string>& values = request.values.Values(request.criterion);
    for (std::size_t j = 0; j < values.size(); ++j) {
        const std::string key =
            request.fullPlan ? std::string(1, static_cast<char>(65 + j)) + "- " : std::string();
        texts.push_back(key + values[j]);
    }
    return texts;
}

double LegendListHeight(int count) { return std::max(count, 10) * 280.0; }

void DrawLegendList(Surface& surface, const LegendRequest& request) {
    const std::vector<std::string> texts = LegendTexts(request);
    if (texts.empty()) {
        PrintLayout::At(surface, "Nothing to display", 60, 60);
        return;
    }
    for (std::size_t j = 0; j < texts.size(); ++j) {
        const double y = 260.0 * static_cast<double>(j);
        ColourBox(surface, 60, y + 40, 360, y + 200,
                  DrawingColour(request.colours, static_cast<int>(j)));
        PrintLayout::At(surface, texts[j], 440, y + 10);
    }
}

}  // namespace quaymark
