#include <gtest/gtest.h>

#include "reports/transfer_titles.h"

namespace quaymark {
namespace {

TEST(TransferTitles, ImdgSummaryNamesItsCriteria) {
    PortChoice all;
    PortChoice rotterdam;
    rotterdam.boxText = "NLRTM  [Rotterdam]";
    rotterdam.code = "NLRTM";
    struct Case {
        const PortChoice* port;
        bool notPort;
        const char* title;
    };
    const Case cases[] = {
        {&all, false, "IMDG SUMMARY -  Criteria: _All ports"},
        {&rotterdam, false,
         "IMDG SUMMARY -  Criteria: Discharge list - DG for discharge in NLRTM  [Rotterdam]"},
        {&rotterdam, true,
         "IMDG SUMMARY -  Criteria: Transit list - all ports of dicharge except NLRTM  "
         "[Rotterdam]"},
    };
    for (const Case& c : cases) EXPECT_EQ(ImdgSummaryTransferTitle(*c.port, c.notPort), c.title);
    EXPECT_EQ(OogSummaryTransferTitle(), "Out of Gauge cargo Summary");
    EXPECT_EQ(ContainerRemarksTransferTitle("Handling instructions"),
              "OContainer remarks - Handling instructions");
}

}  // namespace
}  // namespace quaymark
