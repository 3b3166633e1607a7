// Every report and plan the command line draws, printed from three plans that
// stretch the pages, must keep each text clear of every other and inside the
// printable area.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/console_ui.h"
#include "cli/list_report_command.h"
#include "cli/plan_command.h"
#include "cli/plan_loading.h"
#include "cli/report_kinds.h"
#include "compare/comparison_grid.h"
#include "compare/comparison_report.h"
#include "compare/plan_comparison.h"
#include "page_check_plans.h"
#include "reports/paged_report.h"
#include "reports/print_pages.h"
#include "reports/recording_surface.h"
#include "session/list_paged_report.h"
#include "session/plan_header_texts.h"
#include "session/plan_to_compare.h"
#include "session/workspace.h"
#include "store/container_fields.h"
#include "temp_folder.h"
#include "text_collisions.h"

namespace quaymark::test {
namespace {

// A report of quaymark-cli report, or a plan of quaymark-cli plan.
struct PageKind {
    std::string name;  // --kind
    bool plan = false;
    bool weights = false;  // transversal: the weights page, not the moments
};

// One kind per ReportKinds entry, then transversal again with weights set, whose case name gains
// "_weights", then the three plan kinds.
std::vector<PageKind> AllPageKinds() {
    std::vector<PageKind> kinds;
    for (const ReportKindEntry& entry : ReportKinds()) kinds.push_back({entry.name});
    kinds.push_back({"transversal", false, true});
    for (const char* plan : {"bay", "full", "selection"}) kinds.push_back({plan, true});
    return kinds;
}

struct PlanEntry {
    const char* name;
    PageCheckPlan (*make)();
};
// A case's plan field indexes this table, and the entry's name starts each case name.
constexpr PlanEntry kPlans[] = {{"WideShip", WideShipPlan},
                                {"ManyPortsLongTexts", ManyPortsLongTextsPlan},
                                {"EveryCellKind", EveryCellKindPlan}};

struct PageCheckCase {
    int plan;
    PageKind kind;
};

// gtest parameter names allow only letters, digits and underscores, so hyphens become underscores:
// plan 2 with container-data gives EveryCellKind_container_data.
std::string CaseName(const PageCheckCase& c) {
    std::string name =
        std::string(kPlans[c.plan].name) + "_" + c.kind.name + (c.kind.weights ? "_weights" : "");
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// gtest calls this to print a parameter in failure output, so a failing case shows its name
// instead of raw bytes.
void PrintTo(const PageCheckCase& c, std::ostream* out) { *out << CaseName(c); }

// Pairs every plan with every page kind, with the plans as the outer loop.
std::vector<PageCheckCase> AllCases() {
    std::vector<PageCheckCase> cases;
    for (int plan = 0; plan < static_cast<int>(std::size(kPlans)); ++plan)
        for (const PageKind& kind : AllPageKinds()) cases.push_back({plan, kind});
    return cases;
}

class PageCheck : public ::testing::TestWithParam<PageCheckCase> {
  protected:
    // Opens the plan as the command line does; false when it did not load.
    bool Open(const PageCheckPlan& plan) {
        // The plan is written under its own file name, so the long name from
        // ManyPortsLongTextsPlan reaches every header that shows the file.
        path = folder.Write(plan.fileName, plan.text).string();
        workspace.dataFolder = QUAYMARK_DATA_FOLDER;
        CommandRun run{workspace, console, 0, nullptr};
        return LoadPlanForCommand(run, path) == kExitLoaded;
    }

    // Paginates the report on the recording surface and draws every page.
    void Print(PagedReport& report) {
        // pages keeps the page count for the assertions, and printing runs from page 1 to the last
        // page.
        pages = report.Paginate(surface);
        PrintReportPages(surface, report, pages, 1, pages);
    }

    // Draws the report or plan kind names; the command's problem, if any.
    std::string Draw(const PageKind& kind) {
        if (kind.plan) {
            PlanCommandOptions options;
            options.kind = kind.name;
            if (kind.name == "full") options.colors = "discharge-port";
            // The filter uses the first unit's discharge port, so it names a port the plan really
            // holds.
            if (kind.name == "selection")
                options.filters = {"Disch Port=" +
                                   std::string(workspace.store.Field(1, FieldDischargePort))};
            return DrawPlanPages(workspace, options, [this](PagedReport& r) { Print(r); });
        }
        ReportCommand command;
        command.file = path;
        command.kind = kind.name;
        command.version = "1.0.0";
        command.statistics.weights = kind.weights;
        // container-data needs a single unit, so it gets the id of the first unit in the store.
        if (kind.name == "container-data")
            command.container = std::string(workspace.store.Field(1, FieldContainerId));
        // The callback prints onto the recording surface in place of the command's own drawing and
        // returns a default outcome.
        command.drawPages = [this](PagedReport& r) {
            Print(r);
            return ReportOutcome{};
        };
        return RunReportCommand(workspace, command).problem;
    }

    // folder is declared before workspace so that it is built first, because workspace is built
    // from its path.
    TempFolder folder;
    Workspace workspace{folder.Path()};
    ConsoleUi console;
    std::string path;
    RecordingSurface surface;
    int pages = 0;
};

TEST_P(PageCheck, EveryTextStaysClearOfTheOthersAndOnThePaper) {
    const PageCheckCase& c = GetParam();
    ASSERT_TRUE(Open(kPlans[c.plan].make()));
    const std::string problem = Draw(c.kind);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_GE(pages, 1);
    ASSERT_FALSE(surface.Texts().empty());

    const std::vector<std::string> findings = TextCollisions(surface);
    std::string shown;
    // Only the first 12 findings are listed; the rest are given as a count.
    for (std::size_t i = 0; i < std::min<std::size_t>(findings.size(), 12); ++i)
        shown += "\n  " + findings[i];
    if (findings.size() > 12) shown += "\n  ... " + std::to_string(findings.size() - 12) + " more";
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings in " << pages << " pages"
                                  << shown;
}

// The comparison's pages, of the plan with long texts against a copy whose
// units have longer remarks still, other weights and other slots.
TEST_F(PageCheck, ComparisonPagesKeepEveryTextClear) {
    const PageCheckPlan plan = ManyPortsLongTextsPlan();
    ASSERT_TRUE(Open(plan));
    CargoStore later;
    // The later copy is read from the same file the workspace opened.
    ASSERT_EQ(ReadPlanToCompare(workspace, path, later), "");
    const std::string remark(300, 'W');
    // Changes at most the first 80 units. Each gets a remark of 300 W characters plus its number
    // and a weight of n × 1111, and every third unit gets a new slot, so n = 3 gives 9910003.
    for (int n = 1; n <= std::min(later.ContainerCount(), 80); ++n) {
        later.SetField(n, FieldHandlingInstructions, remark + std::to_string(n));
        later.SetField(n, FieldWeight, std::to_string(n * 1111));
        if (n % 3 == 0) later.SetField(n, FieldSlot, "99" + std::to_string(10000 + n));
    }
    const PlanComparison comparison = ComparePlans(workspace.store, later);
    ASSERT_GT(comparison.counts.changed, 0);
    Grid grid;
    FillComparisonGrid(comparison, DifferenceFilter::All, grid);
    ComparisonPagedReport report(grid, ComparisonTitle(path, "later.edi"),
                                 PlanHeaderTexts(workspace, "1.0.0", "01/02/2026", "10:00"));
    Print(report);
    // At least two pages are required, so the check also covers a page break.
    ASSERT_GE(pages, 2);
    // The title row shortens a long title to fit beside the file name.
    EXPECT_TRUE(std::any_of(surface.Texts().begin(), surface.Texts().end(),
                            [](const RecordingSurface::DrawnText& drawn) {
                                return drawn.text.starts_with("Plan comparison: ");
                            }));
    const std::vector<std::string> findings = TextCollisions(surface);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings, the first: "
                                  << (findings.empty() ? "" : findings.front());
}

// Each case takes its name from CaseName, so a failure names its plan and page kind.
INSTANTIATE_TEST_SUITE_P(AllKinds, PageCheck, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<PageCheckCase>& info) {
                             return CaseName(info.param);
                         });

}  // namespace
}  // namespace quaymark::test
