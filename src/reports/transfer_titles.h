#pragma once

#include <string>
#include <string_view>

#include "store/port_choice.h"

namespace quaymark {

// The title lines a report window writes above its table in a workbook.
std::string ImdgSummaryTransferTitle(const PortChoice& port);
std::string OogSummaryTransferTitle();
std::string ContainerRemarksTransferTitle(std::string_view kindEntry);

}  // namespace quaymark
