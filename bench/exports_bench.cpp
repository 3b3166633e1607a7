// quaymark_bench_exports: the export writers on the generated 14,000-container
// plan with all 45 fields: dBase, CSV and a new workbook, each against the
// baseline of the same run (the same cells copied into one text, the least
// any writer does), and the workbook against openpyxl writing the same rows
// in write-only mode (bench/openpyxl_write_only.py), timed in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "export/dbf_writer.h"
#include "export/delimited_writer.h"
#include "export/export_fields.h"
#include "export/workbook_export.h"
#include "plan_generator.h"
#include "platform/program_folder.h"
#include "session/open_plan.h"
#include "session/workspace.h"
#include "silent_ui.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kContainers = 14000;

// The one fixture every export reads. It writes a generated 14,000-container plan to a temporary
// file, loads the reference files next to the executable, opens the plan as the program does, and
// selects field indices 0 to kExportFieldCount minus one. folder is declared before workspace, so
// it already exists when workspace is built from its path.
struct LoadedPlan {
    LoadedPlan() : workspace(folder.Path()) {
        PlanOptions options;
        options.containers = kContainers;
        options.seed = 2024;
        const std::string path = folder.Write("plan.edi", GeneratePlan(options)).string();
        const std::filesystem::path bin = ExecutableFolder();
        // Missing reference files are not checked here; only loaded records whether OpenPlan
        // succeeded, and main refuses to run without it.
        workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat");
        workspace.reference.LoadPorts(bin / "ISOPorts.dat");
        SessionUi session = ui.Ui();
        loaded = OpenPlan(workspace, session, path, nullptr).Loaded();
        for (int i = 0; i < kExportFieldCount; ++i) fields.push_back(i);
    }
    ExportTable Table() const { return {workspace.store, AllContainers(workspace.store), fields}; }
    std::filesystem::path File(const char* name) const { return folder.File(name); }

    test::TempFolder folder;
    Workspace workspace;
    SilentUi ui;
    std::vector<int> fields;
    bool loaded = false;
};

// A function-local static, built on its first call. main calls it before running anything, so
// generation and loading are never timed.
LoadedPlan& Plan() {
    static LoadedPlan plan;
    return plan;
}

// Uses the error_code overload, so a missing file does not throw out of the benchmark.
void SetFileSize(benchmark::State& state, const std::filesystem::path& file) {
    std::error_code error;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file, error)) / 1e6;
}

// The baseline appends every cell, row by row, into one string, and clear keeps its capacity
// across passes. The cells counter is rows times columns, for example 14,000 rows by 45 fields
// gives 630,000 cells.
void BM_CopyCells(benchmark::State& state) {
    const ExportTable table = Plan().Table();
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (std::size_t row = 0; row < table.containers.size(); ++row)
            for (std::size_t column = 0; column < table.fields.size(); ++column)
                out += table.Cell(static_cast<int>(row), static_cast<int>(column));
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["cells"] = static_cast<double>(table.containers.size() * table.fields.size());
}

// Each pass rewrites the same file, and its size is read once after the loop.
void BM_WriteDbf(benchmark::State& state) {
    const ExportTable table = Plan().Table();
    NoProgress progress;
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDbf(table, Plan().File("all.dbf"), {2026, 12, 13}, progress));
    SetFileSize(state, Plan().File("all.dbf"));
}

void BM_WriteCsv(benchmark::State& state) {
    const ExportTable table = Plan().Table();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDelimited(table, Delimiter::Comma, Plan().File("all.csv")));
    SetFileSize(state, Plan().File("all.csv"));
}

void BM_WriteXlsx(benchmark::State& state) {
    const ExportTable table = Plan().Table();
    ExcelOptions options;
    options.flags[2] = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteScenarioWorkbook(table, options, Plan().File("all.xlsx")));
    SetFileSize(state, Plan().File("all.xlsx"));
}

// A Python with openpyxl: the one on the PATH, else the system's.
std::string Python() {
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        const std::string probe = std::string(python) + " -c 'import openpyxl' 2>/dev/null";
        if (std::system(probe.c_str()) == 0) return python;
    }
    return {};
}

// openpyxl's own timing of its writing, the reading of the rows left out.
void BM_OpenpyxlWriteOnly(benchmark::State& state) {
    const std::string python = Python();
    if (python.empty()) {
        state.SkipWithError("python3-openpyxl is not installed");
        return;
    }
    // The tab-separated rows are written once, untimed, as the script's input.
    WriteDelimited(Plan().Table(), Delimiter::Tab, Plan().File("rows.txt"));
    // The script comes from the folder named by QUAYMARK_BENCH_SOURCE. Both file paths are wrapped
    // in single quotes so the shell passes them as one argument each.
    const std::string command = python + " " + QUAYMARK_BENCH_SOURCE + "/openpyxl_write_only.py '" +
                                Plan().File("rows.txt").string() + "' '" +
                                Plan().File("openpyxl.xlsx").string() + "'";
    for (auto _ : state) {
        // The script must print two numbers, wall seconds then processor seconds. A failed popen
        // or any other output leaves seconds at -1 and ends the benchmark with an error.
        // SetIterationTime records the script's own figure, so process start-up is left out of the
        // time.
        std::FILE* pipe = ::popen(command.c_str(), "r");
        double seconds = -1;
        double cpuSeconds = -1;
        if (pipe != nullptr) {
            if (std::fscanf(pipe, "%lf %lf", &seconds, &cpuSeconds) != 2) seconds = -1;
            ::pclose(pipe);
        }
        if (seconds < 0) {
            state.SkipWithError("the openpyxl script failed");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["python_cpu_ms"] = cpuSeconds * 1e3;
    }
    SetFileSize(state, Plan().File("openpyxl.xlsx"));
}

BENCHMARK(BM_CopyCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDbf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteXlsx)->Unit(benchmark::kMillisecond);
// With UseManualTime the reported time is the one passed to SetIterationTime, and Iterations(3)
// runs the script exactly three times.
BENCHMARK(BM_OpenpyxlWriteOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The console report, then each writer against the baseline and openpyxl
// against the workbook writer, from the best real time of each.
class ExportRatios : public benchmark::ConsoleReporter {
  public:
    // Keeps, for each run name, the pass with the lowest real time together with its processor
    // time. Errors, empty runs and aggregates other than the median are skipped. Times arrive in
    // ms and are divided by 1e3 to give seconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            // Single runs, or the median when only aggregates are reported.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // Reported in ms; openpyxl's processor time is its own counter.
            Times times{run.GetAdjustedRealTime() / 1e3, run.GetAdjustedCPUTime() / 1e3};
            // For openpyxl, the processor time measured inside Python replaces the benchmark's
            // own, which would count only this process waiting on the pipe.
            if (const auto python = run.counters.find("python_cpu_ms");
                python != run.counters.end())
                times.cpu = python->second.value / 1e3;
            // emplace never overwrites, so a later pass replaces the entry only when it is faster.
            // Example: passes of 120 ms then 110 ms leave 0.110 s.
            auto [slot, added] = m_best.emplace(run.run_name.str(), times);
            if (!added && times.real < slot->second.real) slot->second = times;
        }
    }
    // Each line is printed only if its run was recorded. A ratio divides real times, so a writer
    // taking 0.30 s against a 0.05 s baseline prints 6 x copying the cells.
    void Print(std::ostream& out) const {
        const Times* baseline = Find("BM_CopyCells");
        const Times* xlsx = Find("BM_WriteXlsx");
        out << "\n14,000 containers, 45 fields: seconds per export (real / processor), and "
               "ratios of real time\n";
        for (const char* name : {"BM_WriteDbf", "BM_WriteCsv", "BM_WriteXlsx"}) {
            const Times* time = Find(name);
            if (time == nullptr) continue;
            out << "  " << name << ": " << time->real << " / " << time->cpu
                << " s (aim below 0.5 s)";
            if (baseline != nullptr)
                out << ", " << time->real / baseline->real << " x copying the cells";
            out << '\n';
        }
        if (const Times* python = Find("BM_OpenpyxlWriteOnly"); python && xlsx)
            out << "  openpyxl write-only / BM_WriteXlsx: " << python->real / xlsx->real
                << " real, " << python->cpu / xlsx->cpu << " processor (aim at least 5)\n";
    }

  private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };
    // Matches by prefix because the library can add suffixes to run names, such as the manual-time
    // mark. The first match in key order is returned.
    const Times* Find(const std::string& prefix) const {
        for (const auto& [name, times] : m_best)
            if (name.rfind(prefix, 0) == 0) return &times;
        return nullptr;
    }
    std::map<std::string, Times> m_best;
};

}  // namespace
}  // namespace quaymark

// Calling Plan() here builds the fixture before any timing starts and stops the program if the
// plan did not load.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!quaymark::Plan().loaded) {
        std::cerr << "the generated plan did not load\n";
        return 1;
    }
    quaymark::ExportRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print(std::cout);
    benchmark::Shutdown();
    return 0;
}
