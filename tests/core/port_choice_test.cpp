/*
 * Tests the port choice made from a box text or from a code. Box entries are built from the ports
 * found in the store, named from the reference table. The code is the text before the blank and
 * bracket, and Not inverts a single port but never the entry for all. The last test shows that the
 * IMDG list, the IMDG summary and the transversal weights take the same containers whichever way
 * the choice was made.
 */
#include "store/port_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "grid/header_sort.h"
#include "reports/imdg_list.h"
#include "reports/imdg_summary.h"
#include "statistics/transversal_weights.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

TEST(PortChoice, BoxListsAllPortsThenEachDischargePortWithItsName) {
    CargoStore store;
    ReferenceData reference;
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\nSGSIN=Singapore\r\n");
    // SGSIN is added twice but listed once; the list is ordered by code, not by the order of the
    // cargo, and XXABC, missing from the table, shows its code in place of a name.
    for (std::string_view port : {"SGSIN", "NLRTM", "XXABC", "SGSIN"})
        AddCargo(store, {{FieldDischargePort, port}});
    EXPECT_EQ(PortBoxEntries(store, reference),
              (Texts{"_All ports", "NLRTM [Rotterdam]", "SGSIN [Singapore]", "XXABC [XXABC]"}));
}

TEST(PortChoice, TheLoadPortBoxListsTheLoadPortsOnceAfterItsEntryForAll) {
    CargoStore store;
    AddCargo(store, {{FieldLoadPort, "NLRTM"}, {FieldDischargePort, "SGSIN"}});
    AddCargo(store, {{FieldLoadPort, "DEHAM"}, {FieldDischargePort, "SGSIN"}});
    AddCargo(store, {{FieldLoadPort, "NLRTM"}, {FieldDischargePort, "USNYC"}});
    const ReferenceData reference;
    // With empty reference data every name is its code, and the load port box has its own entry
    // for all.
    EXPECT_EQ(PortBoxEntries(store, reference, kLoadPortBox),
              (Texts{"_All Load ports", "DEHAM [DEHAM]", "NLRTM [NLRTM]"}));
}

TEST(PortChoice, CodeIsTheTextBeforeTheBlankAndBracket) {
    struct Case {
        std::string_view boxText;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {"_All ports", std::nullopt},
        {"_All Load ports", std::nullopt},
        {"NLRTM [Rotterdam]", "NLRTM"},
        {"DEHAM [Hamburg [Altona]]", "DEHAM"},
        {"XXYYY []", "XXYYY"},  // a port without a name in the table
        {" []", ""},            // containers without a discharge port
    };
    // The code stops at the first blank and bracket, so nested brackets stay in the name; texts
    // starting with "_All" give no code, and " []" gives an empty code, which still counts as a
    // single port.
    for (const Case& c : cases) {
        const PortChoice choice = ChoosePort(c.boxText);
        EXPECT_EQ(choice.code, c.code) << c.boxText;
        EXPECT_EQ(choice.boxText, c.boxText);
    }
}

TEST(PortChoice, NotTakesEveryOtherPortAndMeansNothingForAllPorts) {
    struct Case {
        std::string_view entry;
        bool notPort;
        std::string_view port;
        bool taken;
    };
    const Case cases[] = {
        {"_All ports", false, "NLRTM", true},
        {"_All ports", true, "NLRTM", true},
        {"NLRTM [Rotterdam]", false, "NLRTM", true},
        {"NLRTM [Rotterdam]", false, "DEHAM", false},
        {"NLRTM [Rotterdam]", true, "NLRTM", false},
        {"NLRTM [Rotterdam]", true, "DEHAM", true},
        {" []", true, "", false},
        {" []", true, "DEHAM", true},
    };
    for (const Case& c : cases) {
        const PortChoice choice = ChoosePort(c.entry, c.notPort);
        // With Not, " []" leaves out only containers with an empty discharge port and takes every
        // other one, such as DEHAM.
        EXPECT_EQ(choice.Takes(c.port), c.taken) << c.entry << " " << c.notPort << " " << c.port;
        // The choice of every port never carries Not, so no title prints it.
        EXPECT_EQ(choice.notPort, c.notPort && choice.Single()) << c.entry;
    }
}

TEST(PortChoice, ACodeChoosesAsItsBoxEntryDoesAndAnUnknownCodeNothing) {
    CargoStore store;
    ReferenceData reference;
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\n");
    // NLRTM is only a discharge port and DEHAM only a load port, so each code is found only in the
    // box of its own field; the discharge box is chosen when no box is given.
    AddCargo(store, {{FieldDischargePort, "NLRTM"}, {FieldLoadPort, "DEHAM"}});
    const std::optional<PortChoice> rotterdam =
        PortChoiceOfCode(store, reference, std::string("NLRTM"), true);
    ASSERT_TRUE(rotterdam);
    EXPECT_EQ(rotterdam->boxText, "NLRTM [Rotterdam]");
    EXPECT_TRUE(rotterdam->notPort);
    // A missing code means the entry for all, and the Not passed in is dropped.
    const std::optional<PortChoice> all = PortChoiceOfCode(store, reference, std::nullopt, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->boxText, "_All ports");
    EXPECT_FALSE(all->notPort);
    // SGSIN is not in the store, so no box entry exists for it and no choice is returned.
    EXPECT_FALSE(PortChoiceOfCode(store, reference, std::string("SGSIN")));
    EXPECT_FALSE(PortChoiceOfCode(store, reference, std::string("NLRTM"), false, kLoadPortBox));
    EXPECT_TRUE(PortChoiceOfCode(store, reference, std::string("DEHAM"), false, kLoadPortBox));
}

// The IMDG list, the IMDG summary and the transversal weights, given the same
// choice by a code (the command line) or by a box entry (a window), take the
// same containers.
TEST(PortChoice, ListsGivenTheSameChoiceAgree) {
    CargoStore store;
    ReferenceData reference;
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\nSGSIN=Singapore\r\n");
    const struct {
        std::string_view id, port, weight;
    } units[] = {{"A", "NLRTM", "1000"},
                 {"B", "SGSIN", "2000"},
                 {"C", "NLRTM", "4000"},
                 {"D", "DEHAM", "8000"}};
    // Every unit gets the same bay, row, slot, size and class, so the discharge port alone decides
    // which units each list takes.
    for (const auto& unit : units)
        AddCargo(store, {{FieldContainerId, unit.id},
                         {FieldDischargePort, unit.port},
                         {FieldWeight, unit.weight},
                         {FieldBay, "01"},
                         {FieldRow, "01"},
                         {FieldSlot, "0010182"},
                         {FieldSize, "20"},
                         {FieldClass, "3"}});
    struct Case {
        std::optional<std::string> code;
        bool notPort;
        Texts ids;
        std::string tonnes;
    };
    // The tonnes are the chosen weights over 1000, e.g. NLRTM takes A and C, 1000 + 4000 = 5000
    // kg, so "5"; NLRTM with Not takes B and D, 2000 + 8000, so "10".
    const Case cases[] = {
        {std::nullopt, false, {"A", "B", "C", "D"}, "15"},
        {std::nullopt, true, {"A", "B", "C", "D"}, "15"},
        {"NLRTM", false, {"A", "C"}, "5"},
        {"NLRTM", true, {"B", "D"}, "10"},
        {"SGSIN", true, {"A", "C", "D"}, "13"},
    };
    // The box entries are built once; each case finds the entry whose code matches and chooses it
    // again with its Not flag, as a window would, and the result must equal the choice made from
    // the code.
    const std::vector<std::string> entries = PortBoxEntries(store, reference);
    for (const Case& c : cases) {
        const std::string label = c.code.value_or("all") + (c.notPort ? " not" : "");
        const std::optional<PortChoice> byCode =
            PortChoiceOfCode(store, reference, c.code, c.notPort);
        ASSERT_TRUE(byCode) << label;
        std::optional<PortChoice> byBox;
        for (const std::string& entry : entries)
            if (ChoosePort(entry).code == c.code) byBox = ChoosePort(entry, c.notPort);
        ASSERT_TRUE(byBox) << label;
        EXPECT_EQ(byBox->boxText, byCode->boxText) << label;
        EXPECT_EQ(byBox->notPort, byCode->notPort) << label;

        HeaderSort sort;
        Grid list;
        // The list takes the box choice and the summary and weights take the code choice, so any
        // difference between the two would show up as different containers.
        FillImdgList(store, *byBox, sort, list);
        // Column 2 of the IMDG list holds the container ids; they are sorted because the list's
        // row order follows the header sort.
        Texts ids = ListColumn(list, 2);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << label;

        Grid summary;
        FillImdgSummary(store, *byCode, summary);
        // The summary's last row, column 9, must give the number of chosen containers.
        EXPECT_EQ(summary.TextMatrix(summary.Rows() - 1, 9), std::to_string(c.ids.size())) << label;

        const TransversalWeights transversal(store);
        Grid weights, moments, angles;
        transversal.SetUpGrids(weights, moments, angles);
        const HeelingResult heeling = transversal.Compute(*byCode, weights, moments);
        // The cargo total that ComputeList reports over the chosen rows must equal the expected
        // tonnes.
        EXPECT_EQ(ComputeList(weights, {"", "", ""}, heeling.heelingMoment, angles).cargo, c.tonnes)
            << label;
    }
}

}  // namespace
}  // namespace quaymark::test
