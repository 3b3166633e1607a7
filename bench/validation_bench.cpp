// quaymark_bench_validation: validating the generated plan of 14,000
// containers, as 2.x and as 3.x, against the decode of the same bytes in the
// same run. The aim: the validation takes at most twice the decode.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "bench_plans.h"
#include "decode_bench.h"
#include "platform/program_folder.h"
#include "session/workspace.h"
#include "temp_folder.h"
#include "validation/plan_validator.h"

namespace quaymark {
namespace {

constexpr int kContainers = 14000;

// The best CPU time of each benchmark, printed as ratios to its decode.
class ValidationRatios : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Runs that ended in an error, and aggregate rows such as the mean or median under
            // repetitions, are skipped, so only real iteration runs compete for the best figure.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // The time is already in the benchmark's own unit, milliseconds here, so it is stored
            // and printed without scaling.
            const double ms = run.GetAdjustedCPUTime();
            // function_name is the registered name without arguments, e.g. "BM_Decode3". The first
            // run of a name is stored as it is, and later runs keep the smaller time, so
            // repetitions yield the best pass.
            auto [it, added] = m_best.emplace(run.run_name.function_name, ms);
            if (!added) it->second = std::min(it->second, ms);
        }
    }
    void PrintRatios(std::ostream& out) const {
        out << "\nCPU ms per pass (best) on " << kContainers << " containers:\n";
        // The empty suffix pairs BM_Decode with BM_Validate and prints as 2.x, because its first
        // char is the terminator. "3" pairs BM_Decode3 with BM_Validate3 and prints as 3.x. A
        // layout whose pair was filtered out prints nothing.
        for (const char* layout : {"", "3"}) {
            const auto decode = m_best.find(std::string("BM_Decode") + layout);
            const auto validate = m_best.find(std::string("BM_Validate") + layout);
            if (decode == m_best.end() || validate == m_best.end()) continue;
            char line[160];
            // For example, a decode of 40.00 ms and a validation of 70.00 ms print a ratio of
            // 1.750, inside the aim of twice the decode.
            std::snprintf(line, sizeof line,
                          "  %s: decode %8.2f ms, validate %8.2f ms, %6.3f x decode\n",
                          *layout ? "3.x" : "2.x", decode->second, validate->second,
                          validate->second / decode->second);
            out << line;
        }
    }

  private:
    std::map<std::string, double> m_best;
};

// Both benchmarks capture workspace by reference and bytes as a view into the caller's plan, so
// both must outlive RunSpecifiedBenchmarks; main keeps them as locals until after it returns.
void RegisterPair(const std::string& suffix, std::string_view bytes, Workspace& workspace) {
    benchmark::RegisterBenchmark(("BM_Decode" + suffix).c_str(), [&workspace,
                                                                  bytes](benchmark::State& state) {
        for (auto _ : state) Decode(workspace, bytes);
        state.counters["containers"] = workspace.store.ContainerCount();
    })->Unit(benchmark::kMillisecond);
    // Validation reads the store its own bytes were decoded into.
    benchmark::RegisterBenchmark(("BM_Validate" + suffix).c_str(), [&workspace, bytes](
                                                                       benchmark::State& state) {
        // Both pairs share one workspace, so without this decode the store could hold the other
        // layout's plan, for example when a filter runs BM_Validate3 alone. It sits outside the
        // loop, so it is not timed.
        Decode(workspace, bytes);
        std::size_t findings = 0;
        for (auto _ : state)
            findings = ValidatePlan(bytes, workspace.store, workspace.reference).size();
        state.counters["findings"] = static_cast<double>(findings);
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
    // ValidatePlan is given workspace.reference, so the type and port tables are loaded before any
    // benchmark is registered or run.
    workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat");
    workspace.reference.LoadPorts(bin / "ISOPorts.dat");
    quaymark::RegisterPair("", plans.Plan(quaymark::kContainers), workspace);
    quaymark::RegisterPair("3", plans.Plan3(quaymark::kContainers), workspace);
    quaymark::ValidationRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
