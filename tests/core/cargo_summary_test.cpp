/*
 * Checks that FillCargoSummary copies a filled port summary grid into a list grid cell by cell.
 * The source grid is built with SetUpPortSummaryGrid and FillMainGrid from two containers and one
 * port name. The copy must set the list's own column widths, alignment and bold state in place of
 * what the list held before, keep the row order, and return fixed titles.
 */
#include "reports/cargo_summary.h"

#include <gtest/gtest.h>

#include <vector>

#include "cargo_list_fixture.h"
#include "platform/progress.h"
#include "statistics/port_summary.h"

namespace quaymark::test {
namespace {

TEST(CargoSummaryTest, CopiesThePortSummaryCellByCellWithItsOwnWidths) {
    CargoStore store;
    ReferenceData reference;
    // Reference data naming one port, so the summary has a name to show for NLRTM.
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\n");
    AddCargo(store, {{FieldDischargePort, "NLRTM"},
                     {FieldSize, "20"},
                     {FieldWeight, "10000"},
                     {FieldGroupType, "GP"},
                     {FieldLoaded, "Full"}});
    AddCargo(store, {{FieldDischargePort, "SGSIN"},
                     {FieldSize, "40"},
                     {FieldWeight, "20000"},
                     {FieldGroupType, "RF"},
                     {FieldLoaded, "MT"}});
    Grid summary;
    SetUpPortSummaryGrid(summary);
    NoProgress progress;
    FillMainGrid(store, reference, summary, progress);

    Grid list;
    // Leftover format and bold cell make sure the copy replaces the list's earlier state rather
    // than keeping it.
    list.SetFormatString("<A|B");  // what an earlier mode left
    list.SetCellFontBold(0, 1, true);
    const ListTitles titles = FillCargoSummary(summary, list);

    ASSERT_EQ(list.Rows(), summary.Rows());
    ASSERT_EQ(list.Cols(), summary.Cols());
    for (int r = 0; r < summary.Rows(); ++r) EXPECT_EQ(ListRow(list, r), ListRow(summary, r));
    // The totals row stays at row 4, so the copy does not re-sort rows.
    EXPECT_EQ(list.TextMatrix(4, 0), "Totals o/b");  // not sorted away
    // These widths belong to the list and are checked on their own, not against the summary grid.
    EXPECT_EQ(ListWidths(list), (std::vector<int>{2145, 555, 555, 1000, 555, 555, 555, 555, 555,
                                                  555, 1000, 555, 1000, 800, 1000}));
    EXPECT_EQ(list.ColAlignment(0), Alignment::Left);
    EXPECT_FALSE(list.CellFontBold(0, 1));
    EXPECT_EQ(titles.caption, "Cargo summary");
    EXPECT_EQ(titles.printTitle, "Cargo summary");
}

}  // namespace
}  // namespace quaymark::test
