// The statistics of public BAPLIE files against the main window's port
// summary, which counts the same cargo by its own rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "grid/grid.h"
#include "platform/progress.h"
#include "recording_ui.h"
#include "session/open_plan.h"
#include "session/workspace.h"
#include "statistics/container_type_summary.h"
#include "statistics/general_statistics.h"
#include "statistics/load_port_summary.h"
#include "statistics/port_summary.h"
#include "statistics/transversal_weights.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

constexpr int kUnitsCol = 1;
constexpr int kTeuCol = 2;
constexpr int kWeightCol = 3;

class StatisticsRealFile : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const auto path = std::filesystem::path(QUAYMARK_SHARED_DATA) / "baplie" / GetParam();
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "public data not present: " << path;
        SessionUi session = ui.Ui();
        OpenPlan(workspace, session, path.string(), nullptr);
        ASSERT_GT(workspace.store.ContainerCount(), 0);
        SetUpPortSummaryGrid(portSummary);
        NoProgress progress;
        FillMainGrid(workspace.store, workspace.reference, portSummary, progress);
    }

    std::string PortTotal(int col) const {
        return portSummary.TextMatrix(portSummary.Rows() - 1, col);
    }

    TempFolder folder;
    Workspace workspace{folder.Path()};
    RecordingUi ui;
    Grid portSummary;
};

std::string GrandTotal(const Grid& grid) {
    return grid.TextMatrix(grid.Rows() - 1, grid.Cols() - 1);
}

TEST_P(StatisticsRealFile, GeneralStatisticsAgreeWithThePortSummary) {
    const GeneralStatistics statistics(workspace.store);
    Grid grid;
    statistics.FillGeneralGrid(grid, {StatDisplay::Units});
    EXPECT_EQ(GrandTotal(grid), PortTotal(kUnitsCol));
    // Each discharge port's column total is that port's row of units.
    std::map<std::string, std::string> byPort;
    for (int col = 1; col + 1 < grid.Cols(); ++col)
        byPort[grid.TextMatrix(0, col)] = grid.TextMatrix(grid.Rows() - 1, col);
    // The summary names a port as "code [name]".
    for (int row = 1; row < portSummary.Rows() && !portSummary.TextMatrix(row, 0).empty(); ++row) {
        const std::string port = portSummary.TextMatrix(row, 0);
        EXPECT_EQ(byPort[port.substr(0, port.find(" ["))], portSummary.TextMatrix(row, kUnitsCol))
            << port;
    }

    statistics.FillGeneralGrid(grid, {StatDisplay::Weight});
    EXPECT_EQ(GrandTotal(grid), PortTotal(kWeightCol));

    // TEU by one rule: break bulk takes none, in the port summary and here.
    statistics.FillGeneralGrid(grid, {StatDisplay::Teus});
    EXPECT_EQ(GrandTotal(grid), PortTotal(kTeuCol));
}

TEST_P(StatisticsRealFile, TypeAndLoadPortSummariesCountEveryUnitOnce) {
    Grid types;
    FillContainerTypeSummary(workspace.store, std::nullopt, types);
    EXPECT_EQ(types.TextMatrix(kTypeSummaryTotalRow, 3), PortTotal(kUnitsCol));
    EXPECT_EQ(types.TextMatrix(kTypeSummaryTotalRow, 4), PortTotal(kWeightCol));

    const LoadPortSummary summary(workspace.store);
    Grid load;
    summary.Refresh({}, load);
    int grandRow = 0;
    for (int row = kLoadSummaryFirstRow; row < load.Rows(); ++row)
        if (load.RowData(row) == kGrandTotalMark) grandRow = row;
    ASSERT_GT(grandRow, 0);
    EXPECT_EQ(load.TextMatrix(grandRow, 10), PortTotal(kUnitsCol));
    EXPECT_EQ(load.TextMatrix(grandRow, 11), PortTotal(kTeuCol));
    EXPECT_EQ(load.TextMatrix(grandRow, 12), PortTotal(kWeightCol));
}

// Every box with a bay and a row weighs in the transversal distribution,
// however far out its row: the whole cargo's tonnes, as the port summary
// counts them.
TEST_P(StatisticsRealFile, TransversalWeightsCountEveryRow) {
    const CargoStore& store = workspace.store;
    for (int c = 1; c <= store.ContainerCount(); ++c)
        if (store.Field(c, FieldBay).empty() || store.Field(c, FieldRow).size() != 2)
            GTEST_SKIP() << "a box without a bay or row";
    const TransversalWeights transversal(store);
    Grid weights, moments, list;
    transversal.SetUpGrids(weights, moments, list);
    transversal.Compute({}, weights, moments);
    EXPECT_EQ(GrandTotal(weights), PortTotal(kWeightCol));
}

INSTANTIATE_TEST_SUITE_P(
    PublicFiles, StatisticsRealFile,
    ::testing::Values("OpenShipping__edi-convert__job_43005_input_Release_data.edi",
                      "OpenShipping__edi-convert__HKG_to_TAG_EDI.edi",
                      "php-edifact__edifact__D95BBAPLIE_lf.edi"));

}  // namespace
}  // namespace quaymark::test
