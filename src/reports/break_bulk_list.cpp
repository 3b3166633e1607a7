/*
 * Fills the break bulk list grid from the cargo store and builds its window and print titles. Rows
 * are chosen by group type and discharge port, tagged with their container number, then sorted.
 * The titles count the rows after the fill.
 */
#include "reports/break_bulk_list.h"

#include <array>

#include "platform/numbers.h"

namespace quaymark {

namespace {

// Widths in twips of columns 8-11 (Lenght, Width, Height, Description), after the eight shared
// leading widths.
constexpr std::array<int, 4> kFurtherWidths = {900, 900, 900, 2370};

}  // namespace

ListTitles FillBreakBulkList(const CargoStore& store, const PortChoice& port,
                             const HeaderSort& sort, Grid& list) {
    // Redraw stays off until paused leaves scope at the return, after the sort and the title
    // count.
    RedrawPaused paused(list);
    SetUpCargoListGrid(list, kBreakBulkListFormat, kFurtherWidths);
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        // Only an exact "Bulk" group type qualifies.
        if (store.Field(c, FieldGroupType) != "Bulk" ||
            !port.Takes(store.Field(c, FieldDischargePort)))
            continue;
        const auto f = [&](int field) { return store.Field(c, field); };
        AddListRow(
            list, c,
            {f(FieldBay), f(FieldSlot), f(FieldContainerId), f(FieldSize), f(FieldLoadPort),
             f(FieldDischargePort), f(FieldCarrier), TonnesText(f(FieldWeight)),
             f(FieldOverSizeAft), f(FieldOverSizeFront), f(FieldOverHeight), f(FieldCommodity)});
    }
    sort.Apply(list);
    return BreakBulkListTitles(list, port);
}

ListTitles BreakBulkListTitles(const Grid& list, const PortChoice& port) {
    // Fixed header rows are left out of the count, so an empty list reads "0 items".
    const std::string rows = IntText(ListRowCount(list));
    return {"Break bulk list - " + rows + " items",
            "Break Bulk List - " + rows + " items,   Discharge port: " + port.boxText};
}

}  // namespace quaymark
