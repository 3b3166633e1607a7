/*
 * Checks TeuOf's slot rule, and that the port summary, general statistics, load port summary,
 * query result label and container grid status line all report the same TEU for the same four
 * units.
 */
#include "store/teu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "platform/progress.h"
#include "query/query.h"
#include "query/query_result.h"
#include "recording_ui.h"
#include "session/container_grid.h"
#include "session/workspace.h"
#include "statistics/general_statistics.h"
#include "statistics/load_port_summary.h"
#include "statistics/port_summary.h"

namespace quaymark::test {
namespace {

TEST(TeuTest, BreakBulkTakesNoSlotTwentyFootOneEveryOtherLengthTwo) {
    struct Case {
        std::string_view group;
        std::string_view size;
        int teu;
    };
    // A size of 20 gives 1 whatever the group; any other size, empty included, gives 2; Bulk gives
    // 0 at any size.
    const std::vector<Case> cases = {
        {"GP", "20", 1}, {"RF", "20", 1}, {"GP", "40", 2},   {"GP", "45", 2},   {"GP", "", 2},
        {"TK", "30", 2}, {"Bulk", "", 0}, {"Bulk", "20", 0}, {"Bulk", "40", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeuOf(c.group, c.size), c.teu) << c.group << "/" << c.size;
}

// Text of the grid's last row at col, or at its last column when col is negative.
std::string LastCell(const Grid& grid, int col) {
    return grid.TextMatrix(grid.Rows() - 1, col < 0 ? grid.Cols() - 1 : col);
}

// The general statistics and the status line once counted break bulk as 2
// TEU while the port summary counted none: one screen showed two totals.
TEST(TeuTest, EveryWindowAndCommandCountsTheSameTeu) {
    Workspace workspace{"unused"};
    CargoStore& store = workspace.store;
    for (auto [size, group] : {std::pair{"20", "GP"}, {"40", "GP"}, {"45", "RF"}, {"", "Bulk"}})
        AddCargo(store, {{FieldDischargePort, "NLRTM"},
                         {FieldLoadPort, "DEHAM"},
                         {FieldCarrier, "MSK"},
                         {FieldSize, size},
                         {FieldGroupType, group},
                         {FieldWeight, "1000"}});
    // Sizes 20, 40, 45 and a bulk unit give 1 + 2 + 2 + 0 = 5 TEU; the four 1000 weights give the
    // 4. in the status text.
    const std::string teu = "5";

    Grid ports;
    SetUpPortSummaryGrid(ports);
    NoProgress progress;
    FillMainGrid(store, workspace.reference, ports, progress);
    EXPECT_EQ(LastCell(ports, 2), teu) << "port summary";

    Grid general;
    GeneralStatistics(store).FillGeneralGrid(general, {StatDisplay::Teus});
    EXPECT_EQ(LastCell(general, -1), teu) << "general statistics";

    Grid load;
    const LoadPortSummary loadPorts(store);
    loadPorts.Refresh({}, load);
    EXPECT_EQ(load.TextMatrix(kLoadSummaryFirstRow + 2, 11), teu) << "load port slots";

    Query query;
    // value_or(0) falls back to query item 0 when no item bears that name.
    query.lines[0].item = FindQueryItem("Discharge Port").value_or(0);
    query.lines[0].value = "NLRTM";
    Grid found;
    SetUpQueryResultGrid(found);
    const std::string label = QueryResultLabel(RunQuery(store, query, HeaderSort{}, found));
    EXPECT_NE(label.find("TEUS = " + teu + " /"), std::string::npos) << label;

    RecordingUi ui;
    ContainerGrid containers(store, workspace.reference, ui.Ui());
    containers.FillGrid(false);
    EXPECT_EQ(ui.GetStatusText(StatusText::Weight), "Weight: 4.    TEUS: " + teu);
}

}  // namespace
}  // namespace quaymark::test
