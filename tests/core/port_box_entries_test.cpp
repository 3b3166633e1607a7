/*
 * Checks, on cargo built by the fixture, that a port box lists its entry for all first and then
 * each port of the chosen field once, ordered by code, and that a box entry turns into a filter
 * that takes its own code, or every other port when inverted.
 */
#include "statistics/port_box_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

// Three cargos load at only two ports, so three entries are expected, and the discharge ports must
// not show up because the field asked for is the load port.
TEST(PortBoxEntriesTest, EntriesNameEachPortOfTheFieldOnceAfterTheEntryForAll) {
    CargoStore store;
    AddCargo(store, {{FieldLoadPort, "NLRTM"}, {FieldDischargePort, "SGSIN"}});
    AddCargo(store, {{FieldLoadPort, "DEHAM"}, {FieldDischargePort, "SGSIN"}});
    AddCargo(store, {{FieldLoadPort, "NLRTM"}, {FieldDischargePort, "USNYC"}});
    const ReferenceData reference;
    const std::vector<std::string> entries =
        PortBoxEntriesOf(store, reference, FieldLoadPort, "_All Load ports");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "_All Load ports");
    // Only the first seven characters are compared, so whatever name the empty reference data puts
    // in the brackets does not matter.
    EXPECT_EQ(entries[1].substr(0, 7), "DEHAM [");
    EXPECT_EQ(entries[2].substr(0, 7), "NLRTM [");
    EXPECT_EQ(entries[2].back(), ']');
}

TEST(PortBoxEntriesTest, AnEntryChoosesItsCodeAndNotTakesEveryOtherPort) {
    struct Case {
        std::string entry;
        bool invert;
        std::string port;
        bool taken;
    };
    // The entry for all takes every port whether inverted or not; a single port is taken alone,
    // or, inverted, left out while every other port is taken.
    const std::vector<Case> cases = {
        {"_All ports", false, "NLRTM", true},
        {"_All ports", true, "NLRTM", true},
        {"NLRTM [Rotterdam]", false, "NLRTM", true},
        {"NLRTM [Rotterdam]", false, "DEHAM", false},
        {"NLRTM [Rotterdam]", true, "NLRTM", false},
        {"NLRTM [Rotterdam]", true, "DEHAM", true},
        // A port without a name in the table keeps its brackets empty.
        {"XXYYY []", false, "XXYYY", true},
    };
    for (const Case& c : cases) {
        const PortFilter filter = FilterOfPortEntry(c.entry, c.invert);
        EXPECT_EQ(filter.Takes(c.port), c.taken) << c.entry << " " << c.invert << " " << c.port;
    }
    // The entry for all carries no code at all, not an empty one.
    EXPECT_FALSE(FilterOfPortEntry("_All ports", false).code.has_value());
    EXPECT_EQ(FilterOfPortEntry("NLRTM [Rotterdam]", false).code, "NLRTM");
}

}  // namespace
}  // namespace quaymark::test
