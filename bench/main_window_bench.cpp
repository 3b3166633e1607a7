// quaymark_bench_main_window: what the user waits for in the main window on
// generated plans of 1,000, 14,000 and 100,000 containers: a load (decode, port
// summary, container grid, filter lists), a header-click sort and a filter choice.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "grid/grid.h"
#include "plan_generator.h"
#include "platform/program_folder.h"
#include "session/container_grid.h"
#include "session/open_plan.h"
#include "session/workspace.h"
#include "silent_ui.h"
#include "statistics/port_summary.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kSizes[] = {1000, 14000, 100000};

// A fresh program folder for the decode's log file, removed at the end.
using ScratchFolder = quaymark::test::TempFolder;

// Everything the benchmarks share: plans made once, before anything is timed,
// and one workspace with the build's reference files when they are beside the
// executable, so port look-ups cost what they cost in the program.
struct Bench {
    Bench() : workspace(folder.Path()) {
        for (int containers : kSizes) {
            PlanOptions options;
            options.containers = containers;
            options.seed = 2024;
            plans.emplace(
                containers,
                folder.Write("plan" + std::to_string(containers) + ".edi", GeneratePlan(options))
                    .string());
        }
        const std::filesystem::path bin = ExecutableFolder();
        const bool types = workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat").found;
        const bool ports = workspace.reference.LoadPorts(bin / "ISOPorts.dat").found;
        benchmark::AddCustomContext("reference files",
                                    types && ports ? "loaded" : "not all loaded");
    }

    // Opens a plan and fills both grids as File > Open does.
    bool Load(int containers) {
        SessionUi session = ui.Ui();
        const OpenPlanResult result = OpenPlan(workspace, session, plans.at(containers), nullptr);
        if (!result.Loaded() || workspace.store.ContainerCount() != containers) return false;
        FillMainGrid(workspace.store, workspace.reference, portGrid, ui);
        containerGrid.Clear();
        containerGrid.ShowLoadedPlan();
        return true;
    }

    ScratchFolder folder;
    Workspace workspace;
    SilentUi ui;
    // The path of each generated plan.
    std::map<int, std::string> plans;
    Grid portGrid;
    ContainerGrid containerGrid{workspace.store, workspace.reference, ui.Ui()};
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void Rates(benchmark::State& state, int containers) {
    state.counters["containers/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * containers, benchmark::Counter::kIsRate);
}

// Decode, FillMainGrid, FillGrid and BuildFilterLists: opening a file.
void BM_MainWindowLoad(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    SetUpPortSummaryGrid(bench.portGrid);
    for (auto _ : state) {
        if (!bench.Load(containers)) {
            state.SkipWithError("the generated plan did not decode to all its containers");
            break;
        }
    }
    Rates(state, containers);
}

// The parts of a load after the decode, one by one.
void BM_FillMainGrid(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    if (!bench.Load(containers)) state.SkipWithError("decode failed");
    for (auto _ : state)
        FillMainGrid(bench.workspace.store, bench.workspace.reference, bench.portGrid, bench.ui);
    Rates(state, containers);
}

void BM_FillGrid(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    if (!bench.Load(containers)) state.SkipWithError("decode failed");
    for (auto _ : state) bench.containerGrid.FillGrid(false);
    Rates(state, containers);
}

void BM_BuildFilterLists(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    if (!bench.Load(containers)) state.SkipWithError("decode failed");
    for (auto _ : state) bench.containerGrid.BuildFilterLists();
    Rates(state, containers);
}

// One click on a header; the clicks alternate between Container Id and
// Weight, so each one sorts the rows anew.
void BM_HeaderClickSort(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    if (!bench.Load(containers)) state.SkipWithError("decode failed");
    int click = 0;
    for (auto _ : state)
        bench.containerGrid.HeaderClick(++click % 2 ? FieldContainerId : FieldWeight);
    Rates(state, containers);
}

// One choice in a filter list (ApplyColumnFilter, FillGrid, BuildFilterLists),
// alternating between the 40-foot units and all of them again.
void BM_FilterChoice(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    if (!bench.Load(containers)) state.SkipWithError("decode failed");
    int choice = 0;
    for (auto _ : state) {
        bench.containerGrid.OpenFilterList(FieldSize);
        bench.containerGrid.ChooseFilter(++choice % 2 ? "40" : kAllFilter);
    }
    Rates(state, containers);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int containers : kSizes) benchmark->Arg(containers);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MainWindowLoad)->Apply(Sizes);
BENCHMARK(BM_FillMainGrid)->Apply(Sizes);
BENCHMARK(BM_FillGrid)->Apply(Sizes);
BENCHMARK(BM_BuildFilterLists)->Apply(Sizes);
BENCHMARK(BM_HeaderClickSort)->Apply(Sizes);
BENCHMARK(BM_FilterChoice)->Apply(Sizes);

}  // namespace
}  // namespace quaymark

BENCHMARK_MAIN();
