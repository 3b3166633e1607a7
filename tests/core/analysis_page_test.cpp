#include "reports/analysis_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "platform/progress.h"
#include "query/analysis_grid.h"
#include "query/data_checks.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

// Characters are 100 twips wide and 200 high on the recording surface, so
// rows are 240 apart and an A4 landscape page holds (11186 - 2800) / 240 = 34.
class AnalysisPageTest : public ::testing::Test {
  protected:
    // Units without Id in slots of their own: one finding each of check 6.
    void FillWithoutIds(int units) {
        for (int n = 0; n < units; ++n)
            AddCargo(store, {{FieldSlot, "03402" + std::to_string(10 + n)},
                             {FieldSize, "40"},
                             {FieldBay, "034"},
                             {FieldWeight, "20000"}});
        NoProgress progress;
        const std::vector<CheckResult> results = RunDataChecks(store, progress);
        FillAnalysisGrid(results, store, grid);
        status = AnalysisStatusText(TotalFindings(results));
    }

    std::vector<RecordingSurface::DrawnLine> Rules() const {
        std::vector<RecordingSurface::DrawnLine> rules;
        for (const auto& line : surface.Lines())
            if (line.y1 == line.y2 && line.x1 == 900 && line.x2 == 14112) rules.push_back(line);
        return rules;
    }

    CargoStore store;
    Grid grid;
    std::string status;
    RecordingSurface surface;
    PageHeaderTexts header;
};

TEST_F(AnalysisPageTest, RowsPerPageFollowTheLineHeightAndHiddenRowsPrint) {
    FillWithoutIds(30);  // 12 title rows and 30 detail rows
    AnalysisPagedReport report(grid, status, header);
    ASSERT_EQ(report.Paginate(surface), 2);
    report.DrawPage(surface, 2);
    // Page 2 starts with grid row 35, the 29th unit's detail row.
    const auto* first = surface.FindText("29");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, 1800 + 240);
    EXPECT_NE(surface.FindText("File analysis : 30 errors found in file"), nullptr);
}

TEST_F(AnalysisPageTest, HeadAlignedByColumnAndARuleAboveEveryTitleRow) {
    FillWithoutIds(2);
    AnalysisPagedReport report(grid, status, header);
    ASSERT_EQ(report.Paginate(surface), 1);
    report.DrawPage(surface, 1);
    // Columns start at 900 and grow by 1.2 x their grid width, unstretched.
    const auto* description = surface.FindText("Description");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->x, 900 + 630 + 120);
    EXPECT_EQ(description->y, 1800);
    const auto* title = surface.FindText("Containers without Id string");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 1800 + 6 * 240);

    std::vector<double> ruleYs;
    for (const auto& rule : Rules()) ruleYs.push_back(rule.y1);
    std::vector<double> expected{1800 + 240};  // under the head
    for (int titleRow : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14})
        expected.push_back(1800 + 240 * titleRow);
    EXPECT_EQ(ruleYs, expected);
}

}  // namespace
}  // namespace quaymark::test
