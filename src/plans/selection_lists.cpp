#include "plans/selection_lists.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "plans/order_lists.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

struct CodesInUse {
    std::string highestRow = "00";
    std::string highestHoldTier = "02";
    std::string highestDeckTier = "80";
    bool row00 = false;
    bool tier80 = false;
};

CodesInUse ScanCodes(const CargoStore& store) {
    CodesInUse used;
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const std::string_view row = store.Field(c, FieldRow);
        const std::string_view tier = store.Field(c, FieldTier);
        if (row > used.highestRow) used.highestRow = row;
        if (tier < "78" && tier > used.highestHoldTier) used.highestHoldTier = tier;
        if (tier > used.highestDeckTier) used.highestDeckTier = tier;
        used.row00 = used.row00 || row == "00";
        used.tier80 = used.tier80 || tier == "80";
    }
    return used;
}

std::string EvenRowAtLeast(const std::string& highest) {
    std::string row = highest;
    const long long value = static_cast<long long>(LeadingNumber(row));
    if (value % 2 != 0) {
        char text[24];
        std::snprintf(text, sizeof text, "%02lld", value + 1);
        row = text;
    }
    return std::max(row, std::string("12"));
}

// The list from the first code not above highest to its end: a code the
// list lacks (above its top, or odd) starts at the next code below it.
std::string_view FromCode(std::string_view list, std::string_view highest) {
    for (int place = 1; place <= CodeCount(list); ++place) {
        if (CodeAt(list, place) <= highest)
            return list.substr(static_cast<std::size_t>(place - 1) * 2);
    }
    return {};
}

std::string RowList(const CodesInUse& used) {
    const std::string highest = EvenRowAtLeast(used.highestRow);
    int place = CodeIndex(kHoldTierOrder, highest);
    if (place == 0) place = 1;
    const std::string_view even = kHoldTierOrder.substr(static_cast<std::size_t>(place - 1) * 2);
    std::string rows(even);
    if (used.row00) rows += "00";
    rows += kOddRowOrder.substr(0, even.size());
    return rows;
}

}  // namespace

SelectionLists ComputeSelectionLists(const CargoStore& store) {
    const CodesInUse used = ScanCodes(store);
    SelectionLists lists;
    lists.rows = RowList(used);
    lists.tiers = FromCode(kUpperDeckTierOrder, std::max(used.highestDeckTier, std::string("90")));
    if (used.tier80) lists.tiers += "80";
    lists.deckTiers = CodeCount(lists.tiers);
    lists.tiers += FromCode(kHoldTierOrder, std::max(used.highestHoldTier, std::string("14")));
    return lists;
}

}  // namespace quaymark
