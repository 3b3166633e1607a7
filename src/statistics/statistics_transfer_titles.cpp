#include "statistics/statistics_transfer_titles.h"

namespace quaymark {

std::vector<std::string> GeneralStatisticsTransferTitles(const StatCriteria& criteria,
                                                         std::string_view operatorText) {
    return {"General statistical data for : " + std::string(operatorText),
            "Filtered by : " + std::string(StatSelectionCaption(criteria.selection)),
            "Displayed data : " + std::string(StatDisplayCaption(criteria.display))};
}

std::string ContainerSummaryTransferTitle(std::string_view operatorText) {
    return "Containers summary -  Operator: " + std::string(operatorText);
}

std::string TransversalWeightsTransferTitle(std::string_view portBoxText, bool single,
                                            bool notPort) {
    std::string title = "Transversal weight distribution by bay -  Criteria: ";
    if (single)
        title += notPort ? "Transit list - all ports of dicharge except "
                         : "Discharge list - Cargo for discharge in ";
    return title + std::string(portBoxText);
}

}  // namespace quaymark
