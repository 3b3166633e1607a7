/*
 * Checks how a port choice is offered and read: the box entries built from discharge ports, the
 * code taken from an entry's text, and which ports a choice lets through, inverted or not.
 */
#include "reports/list_port_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

TEST(ListPortChoice, BoxListsAllPortsThenEachDischargePortWithItsName) {
    CargoStore store;
    ReferenceData reference;
    // SGSIN appears twice and XXABC has no reference name; the box lists each port once, in code
    // order after the all-ports entry, and uses the code itself as a missing name.
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\nSGSIN=Singapore\r\n");
    for (std::string_view port : {"SGSIN", "NLRTM", "XXABC", "SGSIN"})
        AddCargo(store, {{FieldDischargePort, port}});
    EXPECT_EQ(PortBoxEntries(store, reference),
              (std::vector<std::string>{"_All ports", "NLRTM [Rotterdam]", "SGSIN [Singapore]",
                                        "XXABC [XXABC]"}));
}

TEST(ListPortChoice, CodeIsTheTextBeforeTheBlankAndBracket) {
    struct Case {
        std::string_view boxText;
        std::optional<std::string> code;
    };
    // Only the first blank and bracket end the code, so nested brackets stay in the name.
    const Case cases[] = {
        {"_All ports", std::nullopt},
        {"NLRTM [Rotterdam]", "NLRTM"},
        {"DEHAM [Hamburg [Altona]]", "DEHAM"},
        {" []", ""},  // containers without a discharge port
    };
    for (const Case& c : cases) {
        const PortChoice choice = ChoosePort(c.boxText);
        EXPECT_EQ(choice.code, c.code) << c.boxText;
        EXPECT_EQ(choice.boxText, c.boxText);
    }
}

TEST(ListPortChoice, InvertedChoiceMeansAnyOtherPortButNothingForAllPorts) {
    // The all-ports choice passes any port even when inverted, while an inverted port choice
    // passes every port but its own.
    const PortChoice all = ChoosePort("_All ports");
    const PortChoice rotterdam = ChoosePort("NLRTM [Rotterdam]");
    EXPECT_TRUE(all.Passes("SGSIN"));
    EXPECT_TRUE(all.Passes("SGSIN", true));
    EXPECT_TRUE(rotterdam.Passes("NLRTM"));
    EXPECT_FALSE(rotterdam.Passes("SGSIN"));
    EXPECT_FALSE(rotterdam.Passes("NLRTM", true));
    EXPECT_TRUE(rotterdam.Passes("SGSIN", true));
}

}  // namespace
}  // namespace quaymark::test
