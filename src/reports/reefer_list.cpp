/*
 * Builds the reefer list grid and its titles. FillReeferList scans containers 1..ContainerCount
 * and keeps those with group type "RF" whose discharge port the port choice takes and which
 * ReeferShows admits under the status filter. It adds one row per kept container, with the weight
 * passed through TonnesText. The grid is sorted after filling, and the caption and print title are
 * built from its final row count, the sort column's header and the filter text.
 */
#include "reports/reefer_list.h"

#include <string>

#include "platform/numbers.h"

namespace quaymark {

namespace {

constexpr std::array<int, 5> kFurtherWidths = {900, 585, 915, 915, 1695};
constexpr std::string_view kDryReefer = "Dry reefer";
constexpr std::string_view kEmpty = "MT";

}  // namespace

std::string_view ReeferStatusText(ReeferStatus status) {
    // This indexes the entry table by the enum's value, so the order of ReeferStatus must match
    // kReeferStatusEntries.
    return kReeferStatusEntries[static_cast<std::size_t>(status)];
}

bool ReeferShows(const CargoStore& store, int container, ReeferStatus status) {
    const bool dry = store.Field(container, FieldSetting) == kDryReefer;
    const bool empty = store.Field(container, FieldLoaded) == kEmpty;
    // A reefer that is both dry and empty ("MT") shows under Dry and under Empty, but not under
    // Live.
    switch (status) {
        case ReeferStatus::All:
            return true;
        case ReeferStatus::Live:
            return !dry && !empty;
        case ReeferStatus::Dry:
            return dry;
        case ReeferStatus::Empty:
            return empty;
    }
    // Reached only for a status value outside the four enumerators.
    return false;
}

ListTitles FillReeferList(const CargoStore& store, const PortChoice& port, ReeferStatus status,
                          const HeaderSort& sort, Grid& list) {
    RedrawPaused paused(list);
    SetUpCargoListGrid(list, kReeferListFormat, kFurtherWidths);
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        if (store.Field(c, FieldGroupType) != "RF" ||
            !port.Takes(store.Field(c, FieldDischargePort)) || !ReeferShows(store, c, status))
            continue;
        const auto f = [&](int field) { return store.Field(c, field); };
        const auto dg = [&](int field) { return store.DgField(c, field); };
        AddListRow(
            list, c,
            {f(FieldBay), f(FieldSlot), f(FieldContainerId), f(FieldSize), f(FieldLoadPort),
             f(FieldDischargePort), TonnesText(f(FieldWeight)), f(FieldCarrier), f(FieldSetting),
             dg(DgTempUnit), dg(DgTempMinimum), dg(DgTempMaximum), f(FieldCommodity)});
    }
    // The titles are computed after sorting, from the rows actually added.
    sort.Apply(list);
    return ReeferListTitles(list, sort, port, status);
}

ListTitles ReeferListTitles(const Grid& list, const HeaderSort& sort, const PortChoice& port,
                            ReeferStatus status) {
    const std::string rows = IntText(ListRowCount(list));
    ListTitles titles;
    titles.caption = "Reefer list - " + rows + " items";
    titles.printTitle = "Reefer List - " + rows + ", Units,   Discharge port: " + port.boxText +
                        ", Sorted by: " + std::string(SortColumnHeader(list, sort)) +
                        ", Filter: " + std::string(ReeferStatusText(status));
    return titles;
}

}  // namespace quaymark
