/*
 * Checks the titles that report and statistics windows give to transferred data. Each title joins
 * a fixed heading to the user's choice. A PortChoice left at its defaults reads as "_All ports". A
 * chosen port is quoted by its box text, not its code, as a discharge list, and notPort turns it
 * into a transit list of every other port. Operator and filter choices are named the same way, and
 * the Reefers and Teus values shown here come out as "Reefers" and "TEUS".
 */
#include <gtest/gtest.h>

#include "reports/transfer_titles.h"
#include "statistics/statistics_transfer_titles.h"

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
    for (const Case& c : cases) {
        // A copy, so setting notPort for one case leaves the shared all and rotterdam choices
        // untouched.
        PortChoice port = *c.port;
        port.notPort = c.notPort;
        EXPECT_EQ(ImdgSummaryTransferTitle(port), c.title);
    }
    EXPECT_EQ(OogSummaryTransferTitle(), "Out of Gauge cargo Summary");
    EXPECT_EQ(ContainerRemarksTransferTitle("Handling instructions"),
              "OContainer remarks - Handling instructions");
}

TEST(TransferTitles, StatisticsWindowsNameTheirChoices) {
    StatCriteria criteria;
    criteria.selection = StatSelection::Reefers;
    criteria.display = StatDisplay::Teus;
    EXPECT_EQ(GeneralStatisticsTransferTitles(criteria, "_All operators"),
              (std::vector<std::string>{"General statistical data for : _All operators",
                                        "Filtered by : Reefers", "Displayed data : TEUS"}));
    EXPECT_EQ(ContainerSummaryTransferTitle("MSK"), "Containers summary -  Operator: MSK");
    struct Case {
        const char* box;
        bool notPort;
        const char* title;
    };
    const Case cases[] = {
        {"_All ports", false, "Transversal weight distribution by bay -  Criteria: _All ports"},
        {"DEHAM [Hamburg]", false,
         "Transversal weight distribution by bay -  Criteria: Discharge list - Cargo for "
         "discharge in DEHAM [Hamburg]"},
        {"DEHAM [Hamburg]", true,
         "Transversal weight distribution by bay -  Criteria: Transit list - all ports of "
         "dicharge except DEHAM [Hamburg]"},
    };
    // ChoosePort builds the PortChoice from box text alone and gives the same three wordings as
    // the IMDG cases above.
    for (const Case& c : cases)
        EXPECT_EQ(TransversalWeightsTransferTitle(ChoosePort(c.box, c.notPort)), c.title);
}

}  // namespace
}  // namespace quaymark
