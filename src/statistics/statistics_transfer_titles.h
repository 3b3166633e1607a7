#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "statistics/general_statistics.h"
#include "store/port_choice.h"

namespace quaymark {

// The title lines the Statistics windows write above their tables in a
// workbook.
std::vector<std::string> GeneralStatisticsTransferTitles(const StatCriteria& criteria,
                                                         std::string_view operatorText);
std::string ContainerSummaryTransferTitle(std::string_view operatorText);
std::string TransversalWeightsTransferTitle(const PortChoice& ports);

}  // namespace quaymark
