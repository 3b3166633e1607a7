/*
 * Builds the container list from the body rows of the main window's container grid, so it lists
 * the rows that grid shows, in its order. It then sorts the list and builds titles from the row
 * count, the container total, the sort column's header and the filter caption.
 */
#include "reports/container_list.h"

#include <array>
#include <string>

#include "platform/numbers.h"

namespace quaymark {

namespace {

// Widths in twips of columns 8-14 (Type through Opt Port), after the eight shared leading widths.
constexpr std::array<int, 7> kFurtherWidths = {705, 585, 915, 660, 555, 705, 675};

}  // namespace

ListTitles FillContainerList(const CargoStore& store, const Grid& containerGrid,
                             std::string_view filterCaption, const HeaderSort& sort, Grid& list) {
    RedrawPaused paused(list);
    SetUpCargoListGrid(list, kContainerListFormat, kFurtherWidths);
    for (int row = containerGrid.FixedRows(); row < containerGrid.Rows(); ++row) {
        const int c = containerGrid.RowData(row);
        // Row data outside 1..ContainerCount names no container, so that row is skipped.
        if (c < 1 || c > store.ContainerCount()) continue;
        const auto f = [&](int field) { return store.Field(c, field); };
        // The weight stays the text as stored, as the main grid shows it.
        AddListRow(list, c,
                   {f(FieldBay), f(FieldSlot), f(FieldContainerId), f(FieldSize), f(FieldLoadPort),
                    f(FieldDischargePort), f(FieldWeight), f(FieldCarrier), f(FieldType),
                    f(FieldClass), f(FieldSetting), f(FieldHeight), f(FieldLoaded),
                    f(FieldDeliveryPort), f(FieldOptionalPort)});
    }
    // The titles are built after the sort, so the print title names the column just sorted by.
    sort.Apply(list);
    return ContainerListTitles(list, sort, filterCaption, store.ContainerCount());
}

ListTitles ContainerListTitles(const Grid& list, const HeaderSort& sort,
                               std::string_view filterCaption, int containerCount) {
    ListTitles titles;
    // For example, 40 listed rows out of 120 containers gives "Container list - 40 / 120".
    titles.caption =
        "Container list - " + IntText(ListRowCount(list)) + " / " + IntText(containerCount);
    // The filter caption is appended with no separator of its own.
    titles.printTitle = "Container List - sort by : " + std::string(SortColumnHeader(list, sort)) +
                        std::string(filterCaption);
    return titles;
}

}  // namespace quaymark
