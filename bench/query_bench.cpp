// quaymark_bench_query: the query builder's Run and the data analysis on the
// generated plan of 14,000 containers, against the decode of the same plan in
// the same run. The aims: a three-line query under 20 ms, the twelve checks
// under 100 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "bench_plans.h"
#include "decode_bench.h"
#include "grid/grid.h"
#include "grid/header_sort.h"
#include "platform/program_folder.h"
#include "platform/progress.h"
#include "query/analysis_grid.h"
#include "query/condition_text.h"
#include "query/data_checks.h"
#include "query/query_result.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kContainers = 14000;

// The best CPU time of each benchmark, printed as ratios after the run.
class BestTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double ms = run.GetAdjustedCPUTime();  // every benchmark here is in ms
            const std::string name = run.run_name.function_name;
            auto [it, added] = m_best.emplace(name, ms);
            if (!added) it->second = std::min(it->second, ms);
        }
    }
    void PrintRatios(std::ostream& out) const {
        const auto decode = m_best.find("BM_DecodeBaplie");
        if (decode == m_best.end()) return;
        out << "\nCPU ms per pass (best) on " << kContainers
            << " containers, and against the decode of the same run:\n";
        for (const auto& [name, ms] : m_best) {
            char line[160];
            std::snprintf(line, sizeof line, "  %-28s %8.2f ms   %6.3f x decode\n", name.c_str(),
                          ms, ms / decode->second);
            out << line;
        }
    }

  private:
    std::map<std::string, double> m_best;
};

// Three conditions joined by AND and NOT; Every: three that every container meets,
// so the result grid takes all of them.
Query BenchQuery(bool every) {
    const std::array<const char*, kQueryLines> some = {
        "Weight > 10000 < 30000", "Discharge Port Like *R*", "Load port = MYTPP"};
    const std::array<const char*, kQueryLines> all = {"Weight > 0", "Discharge Port Like *",
                                                      "Container Id Like *"};
    Query query;
    for (std::size_t j = 0; j < query.lines.size(); ++j)
        query.lines[j] = ParseCondition(every ? all[j] : some[j]).line;
    query.relations = {QueryRelation::And, every ? QueryRelation::And : QueryRelation::Not};
    return query;
}

void RegisterQueryBenchmarks(const BenchPlans& plans, Workspace& workspace) {
    const std::string_view bytes = plans.Plan(kContainers);
    benchmark::RegisterBenchmark("BM_DecodeBaplie", [&workspace, bytes](benchmark::State& state) {
        Decode(workspace, bytes);
        for (auto _ : state) Decode(workspace, bytes);
        state.counters["containers"] = workspace.store.ContainerCount();
    })->Unit(benchmark::kMillisecond);
    for (const bool every : {false, true}) {
        benchmark::RegisterBenchmark(every ? "BM_QueryThreeLinesAllMatch" : "BM_QueryThreeLines",
                                     [&workspace, every](benchmark::State& state) {
                                         Grid grid;
                                         SetUpQueryResultGrid(grid);
                                         QueryTotals totals;
                                         for (auto _ : state) {
                                             Query query = BenchQuery(every);
                                             totals = RunQuery(workspace.store, query, HeaderSort{},
                                                               grid);
                                         }
                                         state.counters["matches"] = totals.units;
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_DataChecks", [&workspace](benchmark::State& state) {
        NoProgress progress;
        int findings = 0;
        for (auto _ : state) findings = TotalFindings(RunDataChecks(workspace.store, progress));
        state.counters["findings"] = findings;
    })->Unit(benchmark::kMillisecond);
    // What the analysis window does before it shows: the checks and the table.
    benchmark::RegisterBenchmark("BM_DataChecksAndTable", [&workspace](benchmark::State& state) {
        NoProgress progress;
        Grid grid;
        for (auto _ : state)
            FillAnalysisGrid(RunDataChecks(workspace.store, progress), workspace.store, grid);
        state.counters["rows"] = grid.Rows();
    })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::BenchPlans plans({quaymark::kContainers});
    quaymark::test::TempFolder folder;
    quaymark::Workspace workspace(folder.Path());
    const std::filesystem::path bin = quaymark::ExecutableFolder();
    workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat");
    workspace.reference.LoadPorts(bin / "ISOPorts.dat");
    // The plan the query and the checks read, decoded once before timing.
    quaymark::Decode(workspace, plans.Plan(quaymark::kContainers));
    quaymark::RegisterQueryBenchmarks(plans, workspace);
    quaymark::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
