// quaymark_bench_statistics: the computations of the Statistics menu's windows
// on generated plans of 1,000 and 14,000 containers, each as the window
// computes when it opens, against the decode of the same plan in the same run.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

#include "bench_plans.h"
#include "decode_bench.h"
#include "plan_generator.h"
#include "statistics/container_type_summary.h"
#include "statistics/general_statistics.h"
#include "statistics/load_port_summary.h"
#include "statistics/transversal_weights.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kSizes[] = {1000, 14000};

// The decode of each plan, the baseline, and the plan decoded once for the
// statistics.
struct Plans {
    Plans() : plans({kSizes[0], kSizes[1]}) {}
    BenchPlans plans;
    test::TempFolder folder;
    std::map<int, std::unique_ptr<Workspace>> decoded;

    const CargoStore& Store(int containers) {
        auto& workspace = decoded[containers];
        if (!workspace) {
            workspace = std::make_unique<Workspace>(folder.Path());
            Decode(*workspace, plans.Plan(containers));
        }
        return workspace->store;
    }
};

Plans& ThePlans() {
    static Plans plans;
    return plans;
}

void BM_DecodeBaplie(benchmark::State& state) {
    const int containers = static_cast<int>(state.range(0));
    Workspace workspace(ThePlans().folder.Path());
    const std::string_view bytes = ThePlans().plans.Plan(containers);
    Decode(workspace, bytes);
    for (auto _ : state) benchmark::DoNotOptimize(Decode(workspace, bytes));
}

// Opening the general statistics: the port lists and cell index, the general
// grid and the tonnage sheet's six passes.
void BM_GeneralStatistics(benchmark::State& state) {
    const CargoStore& store = ThePlans().Store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GeneralStatistics statistics(store);
        Grid general;
        Grid tonnage;
        statistics.FillGeneralGrid(general, {});
        statistics.FillTonnageSheet(tonnage);
        benchmark::DoNotOptimize(general.Rows() + tonnage.Rows());
    }
}

// The tonnage sheet alone, as an operator or owner choice refills it.
void BM_TonnageSheet(benchmark::State& state) {
    const CargoStore& store = ThePlans().Store(static_cast<int>(state.range(0)));
    const GeneralStatistics statistics(store);
    for (auto _ : state) {
        Grid tonnage;
        statistics.FillTonnageSheet(tonnage);
        benchmark::DoNotOptimize(tonnage.Rows());
    }
}

void BM_ContainerTypeSummary(benchmark::State& state) {
    const CargoStore& store = ThePlans().Store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Grid summary;
        FillContainerTypeSummary(store, std::nullopt, summary);
        benchmark::DoNotOptimize(summary.Rows());
    }
}

// The row order, the bay list, the three grids, the moments and the list.
void BM_TransversalWeights(benchmark::State& state) {
    const CargoStore& store = ThePlans().Store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TransversalWeights transversal(store);
        Grid weights, moments, list;
        transversal.SetUpGrids(weights, moments, list);
        const HeelingResult heeling = transversal.Compute({}, weights, moments);
        benchmark::DoNotOptimize(
            ComputeList(weights, {"1000", "500", "12000"}, heeling.heelingMoment, list));
    }
}

// The groups built from the sorted containers, the grid laid out and counted.
void BM_LoadPortSummary(benchmark::State& state) {
    const CargoStore& store = ThePlans().Store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const LoadPortSummary summary(store);
        Grid grid;
        summary.Refresh({}, grid);
        benchmark::DoNotOptimize(grid.Rows());
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int containers : kSizes) benchmark->Arg(containers);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DecodeBaplie)->Apply(Sizes);
BENCHMARK(BM_GeneralStatistics)->Apply(Sizes);
BENCHMARK(BM_TonnageSheet)->Apply(Sizes);
BENCHMARK(BM_ContainerTypeSummary)->Apply(Sizes);
BENCHMARK(BM_TransversalWeights)->Apply(Sizes);
BENCHMARK(BM_LoadPortSummary)->Apply(Sizes);

// The console report, then each computation against the decode of the same
// plan size measured in this run.
class StatisticsRatios : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const std::size_t slash = name.find('/');
            if (slash == std::string::npos || run.iterations == 0) continue;
            m_seconds[name.substr(0, slash)][std::stoi(name.substr(slash + 1))] =
                run.GetAdjustedRealTime() / 1000;  // reported in milliseconds
        }
    }

    void PrintRatios(std::ostream& out) const {
        const auto decode = m_seconds.find("BM_DecodeBaplie");
        if (decode == m_seconds.end()) return;
        out << "\nStatistics against the decode of the same plan (ms, ratio):\n";
        for (const auto& [name, bySize] : m_seconds) {
            if (name == "BM_DecodeBaplie") continue;
            for (const auto& [containers, seconds] : bySize) {
                const auto base = decode->second.find(containers);
                if (base == decode->second.end() || base->second <= 0) continue;
                out << "  " << name << "/" << containers << ": " << seconds * 1000 << " ms, "
                    << seconds / base->second << " x decode (" << base->second * 1000 << " ms)\n";
            }
        }
    }

  private:
    std::map<std::string, std::map<int, double>> m_seconds;
};

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::ThePlans();  // the plans are made before anything is timed
    quaymark::StatisticsRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
