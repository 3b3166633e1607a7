#include "reports/transfer_titles.h"

namespace quaymark {

std::string ImdgSummaryTransferTitle(const PortChoice& port) {
    std::string title = "IMDG SUMMARY -  Criteria: ";
    if (port.Single())
        title += port.notPort ? "Transit list - all ports of dicharge except "
                              : "Discharge list - DG for discharge in ";
    return title + port.boxText;
}

std::string OogSummaryTransferTitle() { return "Out of Gauge cargo Summary"; }

// The leading "O" is the original program's, kept so workbooks match.
std::string ContainerRemarksTransferTitle(std::string_view kindEntry) {
    return "OContainer remarks - " + std::string(kindEntry);
}

}  // namespace quaymark
