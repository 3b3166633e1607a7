/*
 * Builds the title lines written above the General statistics, container summary and transversal
 * weight tables in a workbook, from the operator text or port choice the window passes.
 */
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

std::string TransversalWeightsTransferTitle(const PortChoice& ports) {
    std::string title = "Transversal weight distribution by bay -  Criteria: ";
    // Only a single-port choice gets a wording for its kind; any other choice ends the criteria
    // with the box text alone.
    if (ports.Single())
        title += ports.notPort ? "Transit list - all ports of dicharge except "
                               : "Discharge list - Cargo for discharge in ";
    return title + ports.boxText;
}

}  // namespace quaymark
