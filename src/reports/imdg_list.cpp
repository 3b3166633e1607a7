/*
 * Builds the IMDG cargo list. Each container that has a class and whose discharge port the port
 * choice takes gets one grid row, in store order. The grid is then sorted, and its caption and
 * print title come from the row count, sort column and port choice. During the fill it counts rows
 * without a UN number and rows whose class ImdgClassIndex cannot place.
 */
#include "reports/imdg_list.h"

#include <array>
#include <string>

#include "platform/numbers.h"

namespace quaymark {

namespace {

constexpr std::array<int, 8> kFurtherWidths = {585, 615, 615, 705, 870, 870, 510, 900};

// Joins the label fields with commas. The first is taken even when empty, and the others only when
// set. Example: "3", "" and "6.1" give "3,6.1".
std::string Labels(const CargoStore& store, int c) {
    std::string labels(store.DgField(c, DgLabel1));
    for (int field : {DgLabel2, DgLabel3}) {
        const std::string_view label = store.DgField(c, field);
        if (!label.empty()) labels += "," + std::string(label);
    }
    return labels;
}

}  // namespace

int ImdgClassIndex(std::string_view imdgClass) {
    const double value = LeadingNumber(imdgClass);
    std::string_view classes = kImdgClasses;
    // Compares numbers, not texts: "5.1" matches the 18th entry, index 17. The last entry has no
    // bar, so substr takes the rest and the loop stops there.
    for (int index = 0; !classes.empty(); ++index) {
        const std::size_t bar = classes.find('|');
        if (LeadingNumber(classes.substr(0, bar)) == value) return index;
        if (bar == std::string_view::npos) break;
        classes.remove_prefix(bar + 1);
    }
    return -1;
}

bool IsKnownImdgClass(std::string_view imdgClass) { return ImdgClassIndex(imdgClass) >= 0; }

ImdgList FillImdgList(const CargoStore& store, const PortChoice& port, const HeaderSort& sort,
                      Grid& list) {
    ImdgList result;
    RedrawPaused paused(list);
    SetUpCargoListGrid(list, kImdgListFormat, kFurtherWidths);
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const std::string_view imdgClass = store.Field(c, FieldClass);
        if (imdgClass.empty() || !port.Takes(store.Field(c, FieldDischargePort))) continue;
        const auto f = [&](int field) { return store.Field(c, field); };
        const auto dg = [&](int field) { return store.DgField(c, field); };
        // The flash point and its unit are joined with no space.
        const std::string flash = std::string(dg(DgFlashPoint)) + std::string(dg(DgFlashPointUnit));
        AddListRow(list, c,
                   {f(FieldBay), f(FieldSlot), f(FieldContainerId), f(FieldSize), f(FieldLoadPort),
                    f(FieldDischargePort), TonnesText(f(FieldWeight)), f(FieldCarrier), imdgClass,
                    dg(DgUnNumber), dg(DgImdgPage), flash, dg(DgPackingGroup), dg(DgEmsNumber),
                    dg(DgMfagNumber), Labels(store, c)});
        // Both counts cover only the rows added to the list, and are taken before the sort.
        if (dg(DgUnNumber).empty()) ++result.withoutUnNumber;
        if (!IsKnownImdgClass(imdgClass)) ++result.unidentifiedClass;
    }
    sort.Apply(list);
    result.titles = ImdgListTitles(list, sort, port);
    return result;
}

ListTitles ImdgListTitles(const Grid& list, const HeaderSort& sort, const PortChoice& port) {
    std::string portText;
    // The port wording precedes boxText only when a single port is chosen; otherwise boxText
    // stands alone.
    if (port.Single()) {
        portText = port.notPort ? "Transit list - all ports of dicharge except "
                                : "Discharge list - DG for discharge in ";
    }
    portText += port.boxText;
    const std::string rows = IntText(ListRowCount(list));
    ListTitles titles;
    titles.caption = "IMDG list - " + rows + " items";
    titles.printTitle = "IMDG cargo list - " + rows + ", Units,   " + portText +
                        "; Sorted by: " + std::string(SortColumnHeader(list, sort));
    return titles;
}

}  // namespace quaymark
