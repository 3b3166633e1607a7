/*
 * Fills the out-of-gauge list grid from the cargo store and derives its title and count texts.
 * FillOogSummary adds one row per container whose height field is exactly "OOG", in container
 * number order, sorts by the header sort, and returns the texts, which OogSummaryTextsOf also
 * recomputes after a re-sort.
 */
#include "reports/oog_summary.h"

#include <array>

#include "platform/numbers.h"
#include "reports/cargo_list_grid.h"

namespace quaymark {

namespace {

// One width per column of kOogSummaryFormat's twelve columns.
constexpr std::array<int, 12> kWidths = {440, 940, 1200, 630, 760, 760,
                                         815, 815, 815,  815, 815, 815};

}  // namespace

OogSummaryTexts FillOogSummary(const CargoStore& store, const HeaderSort& sort, Grid& grid) {
    {
        // The pause lasts for this block, so it ends before the texts are read.
        RedrawPaused paused(grid);
        SetUpListGrid(grid, kOogSummaryFormat, kWidths);
        for (int c = 1; c <= store.ContainerCount(); ++c) {
            if (store.Field(c, FieldHeight) != "OOG") continue;
            const auto f = [&](int field) { return store.Field(c, field); };
            const std::string weight =
                FormatNumber(LeadingNumber(f(FieldWeight)) / 1000.0, "####0.0");
            AddListRow(
                grid, c,
                {f(FieldBay), f(FieldSlot), f(FieldContainerId), f(FieldType), f(FieldLoadPort),
                 f(FieldDischargePort), f(FieldOverHeight), f(FieldOverSizeLeft),
                 f(FieldOverSizeRight), f(FieldOverSizeAft), f(FieldOverSizeFront), weight});
        }
        sort.Apply(grid);
    }
    return OogSummaryTextsOf(grid, sort);
}

OogSummaryTexts OogSummaryTextsOf(const Grid& grid, const HeaderSort& sort) {
    const int rows = ListRowCount(grid);
    OogSummaryTexts texts;
    texts.title = "Out Of Gauge containers;   " + IntText(rows) +
                  " units;  Sorted by: " + std::string(SortColumnHeader(grid, sort));
    // Zero rows gives the no-containers sentence.
    texts.count = rows == 0 ? "No oversize containers in current data"
                            : IntText(rows) + " oversize containers were found";
    return texts;
}

}  // namespace quaymark
