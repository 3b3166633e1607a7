/*
 * Tests CargoStore. Containers are numbered from 1 as they are opened. The shared display index is
 * sorted character by character on keys built by concatenating fields, and it can be sorted over a
 * sub-range. The file also covers distinct-value queries that must not disturb that index, text
 * writes whose source is a view into the store, and the rules FinishContainer applies. StoreWith
 * builds stores from port/bay pairs, and Order reads the display index from position 1 on.
 */
#include <gtest/gtest.h>

#include "store/cargo_store.h"

namespace quaymark {
namespace {

// Each pair opens the next container and sets only its discharge port and bay; every other field
// stays empty.
CargoStore StoreWith(std::initializer_list<std::pair<const char*, const char*>> portsAndBays) {
    CargoStore store;
    for (auto [port, bay] : portsAndBays) {
        int n = store.OpenContainer();
        store.SetField(n, FieldDischargePort, port);
        store.SetField(n, FieldBay, bay);
    }
    return store;
}

// Position 0 of DisplayIndex is skipped, since display positions start at 1; two containers give
// {1, 2}.
std::vector<int> Order(const CargoStore& store) {
    return {store.DisplayIndex().begin() + 1, store.DisplayIndex().end()};
}

TEST(CargoStore, OpenContainerStartsEmptyAndExtendsTheIdentityIndex) {
    CargoStore store = StoreWith({{"A", "1"}, {"B", "2"}});
    EXPECT_EQ(store.ContainerCount(), 2);
    EXPECT_EQ(Order(store), (std::vector<int>{1, 2}));
    int n = store.OpenContainer();
    EXPECT_EQ(n, 3);
    for (int f = 0; f < kFieldCount; ++f) EXPECT_EQ(store.Field(n, f), "");
    // A freshly opened container with all fields empty does not count as a query match.
    EXPECT_FALSE(store.QueryMatch(n));
    store.ResetStore();
    EXPECT_EQ(store.ContainerCount(), 0);
}

// "10" sorts before "9" because '1' < '9', and "B" sorts before "a" because capitals come first in
// character order. The sort covers display positions 1 to 5.
TEST(CargoStore, SortByFieldsComparesCharactersNotNumbers) {
    CargoStore store =
        StoreWith({{"9", "02"}, {"10", "01"}, {"9", "01"}, {"B", "00"}, {"a", "00"}});
    store.SortByFields(1, 5, FieldDischargePort);
    EXPECT_EQ(store.Field(store.DisplayIndex()[1], FieldDischargePort), "10");
    EXPECT_EQ(store.Field(store.DisplayIndex()[4], FieldDischargePort), "B");
    EXPECT_EQ(store.Field(store.DisplayIndex()[5], FieldDischargePort), "a");
    // The keys are "902", "1001", "901", "B00" and "a00", which sort to "1001", "901", "902",
    // "B00", "a00", giving containers 2, 3, 1, 4, 5. SortKey for container 1 is "9" + "02".
    store.SortByFields(1, 5, FieldDischargePort, FieldBay);
    EXPECT_EQ(Order(store), (std::vector<int>{2, 3, 1, 4, 5}));
    EXPECT_EQ(store.SortKey(1, FieldDischargePort, FieldBay, -1), "902");
}

TEST(CargoStore, ConcatenatedKeysCompareAcrossFieldBoundaries) {
    // "AB"+"C" and "A"+"BD" compare as "ABC" < "ABD", not field by field.
    CargoStore store = StoreWith({{"A", "BD"}, {"AB", "C"}});
    store.SortByFields(1, 2, FieldDischargePort, FieldBay);
    EXPECT_EQ(Order(store), (std::vector<int>{2, 1}));
}

// Only positions 2 and 3 are sorted, so C and B swap. Positions 1 and 4 keep D and A even though
// they are out of order.
TEST(CargoStore, SortByFieldsSortsOnlyTheGivenRange) {
    CargoStore store = StoreWith({{"D", ""}, {"C", ""}, {"B", ""}, {"A", ""}});
    store.SortByFields(2, 3, FieldDischargePort);
    EXPECT_EQ(Order(store), (std::vector<int>{1, 3, 2, 4}));
}

// DistinctValues returns the values sorted, collapses the duplicate SGSIN and keeps the empty
// port. DistinctValueTable returns one sorted list per field and leaves the empty value out.
TEST(CargoStore, DistinctValues) {
    CargoStore store = StoreWith({{"SGSIN", "01"}, {"", "01"}, {"NLRTM", "03"}, {"SGSIN", "01"}});
    EXPECT_EQ(store.DistinctValues(FieldDischargePort),
              (std::vector<std::string>{"", "NLRTM", "SGSIN"}));
    auto table = store.DistinctValueTable({FieldDischargePort, FieldBay});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"NLRTM", "SGSIN"}));
    EXPECT_EQ(table[1], (std::vector<std::string>{"01", "03"}));
}

TEST(CargoStore, DistinctValuesLeaveTheDisplayOrderAlone) {
    // The display order is shared by every window; asking which values there
    // are must not reorder it under a window that sorted it by bay.
    CargoStore store = StoreWith({{"A", "02"}, {"C", "01"}, {"B", "03"}});
    // Sorting by bays 02, 01, 03 gives display order 2, 1, 3; both distinct-value queries below
    // must leave that order unchanged.
    store.SortByFields(1, 3, FieldBay);
    const std::vector<int> byBay{2, 1, 3};
    ASSERT_EQ(Order(store), byBay);
    EXPECT_EQ(store.DistinctValues(FieldDischargePort), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Order(store), byBay);
    store.DistinctValueTable({FieldDischargePort, FieldBay});
    EXPECT_EQ(Order(store), byBay);
}

// Set, append and prepend each keep the other container's text and their own earlier text.
TEST(CargoStore, WritesKeepEarlierTextsIntact) {
    CargoStore store;
    int a = store.OpenContainer();
    int b = store.OpenContainer();
    store.SetField(a, FieldDescription, "first\r\n");
    store.SetField(b, FieldDescription, "other");
    store.AppendField(a, FieldDescription, "second\r\n");
    store.PrependField(a, FieldDescription, "Break Bulk item\r\n");
    // Copying a field onto another through a view into the store itself.
    for (int i = 0; i < 2000; ++i)
        store.SetField(b, FieldContainerId, store.Field(a, FieldDescription));
    EXPECT_EQ(store.Field(a, FieldDescription), "Break Bulk item\r\nfirst\r\nsecond\r\n");
    EXPECT_EQ(store.Field(b, FieldContainerId), store.Field(a, FieldDescription));
    EXPECT_EQ(store.Field(b, FieldDescription), "other");
}

// FinishContainer sets "Dry reefer" only for a full container whose group is exactly "RF" and
// whose setting is empty. An empty container, a container that already has a setting, GP and "RFX"
// are all left alone. An empty discharge port becomes "?".
TEST(CargoStore, FinishingRules) {
    CargoStore store;
    struct Case {
        const char* group;
        const char* loaded;
        const char* setting;
        const char* port;
        const char* expectedSetting;
        const char* expectedPort;
    };
    const Case cases[] = {
        {"RF", "Full", "", "", "Dry reefer", "?"},
        {"RF", "MT", "", "NLRTM", "", "NLRTM"},
        {"RF", "Full", "-18:CEL", "NLRTM", "-18:CEL", "NLRTM"},
        {"GP", "Full", "", "NLRTM", "", "NLRTM"},
        {"RFX", "Full", "", "NLRTM", "", "NLRTM"},
    };
    for (const auto& c : cases) {
        int n = store.OpenContainer();
        store.SetField(n, FieldGroupType, c.group);
        store.SetField(n, FieldLoaded, c.loaded);
        store.SetField(n, FieldSetting, c.setting);
        store.SetField(n, FieldDischargePort, c.port);
        store.FinishContainer(n);
        // Streaming the group and load state names the failing case.
        EXPECT_EQ(store.Field(n, FieldSetting), c.expectedSetting) << c.group << c.loaded;
        EXPECT_EQ(store.Field(n, FieldDischargePort), c.expectedPort);
    }
}

}  // namespace
}  // namespace quaymark
