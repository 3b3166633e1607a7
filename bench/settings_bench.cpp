// quaymark_bench_settings: ReadSetting, WriteSetting and CountUse on
// configuration files that end in 0, 25,000 and 50,000 comment lines, against
// reading the same file's bytes (ReadFile) in the same run. Ratios that
// stay flat from one size to the next mean the cost grows with the file size
// and no faster.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_helpers.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kCommentLines[] = {0, 25000, 50000};

const std::string kReadFile = "BM_ReadFile";
const std::string kRewriteFile = "BM_ReadAndRewriteFile";
const std::string kReadSetting = "BM_ReadSetting";
const std::string kWriteSetting = "BM_WriteSetting";
const std::string kCountUse = "BM_CountUse";

// The keys of a program in use, then comment lines left at the end of the
// file: where a parser that carried comments to the next key slowed down most.
std::string SettingsText(int commentLines) {
    std::string text =
        ";QUAYMARK configuration file\r\n"
        "[Config]\r\nInstall=Sat, 12 May 2007\r\nBapliePath=/plans/in\r\nRKEMpath=/plans/rkem\r\n"
        "ReportZoom=100\r\nBayPlanZoom=75\r\nBayPlanItem=3\r\nStatDisplay=1\r\nExcelRow=2\r\n\r\n"
        "[Recent]\r\nItem0=0705121230  NLRTM - 012W/013E\r\nItem1=0705011030  BEANR - 011W/012E\r\n"
        "Item2=0704201200  DEHAM - 010W/011E\r\nItem3=0704101200  GBFXT - 009W/010E\r\n\r\n"
        "[Colors]\r\nPatern=2\r\n\r\n"
        "[Counts]\r\nRun=41\r\nFiles=12\r\nTime= 300\r\nQuery=4\r\n";
    for (int i = 0; i < commentLines; ++i)
        text += "; note " + std::to_string(i) + " left by an earlier version of the program\r\n";
    return text;
}

// Each benchmark works on its own file, written before anything is timed.
class SettingsFiles {
  public:
    std::filesystem::path Fresh(const std::string& benchmark, int commentLines) const {
        const std::string name = benchmark + "_" + std::to_string(commentLines) + ".Ini";
        return m_folder.Write(name, SettingsText(commentLines));
    }

  private:
    test::TempFolder m_folder;
};

void SetFileRates(benchmark::State& state, const std::filesystem::path& file) {
    const std::uintmax_t bytes = std::filesystem::file_size(file);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    state.counters["file KB"] = static_cast<double>(bytes) / 1024;
}

void RegisterSettingsBenchmarks(const SettingsFiles& files) {
    auto read = [&files](benchmark::State& state) {
        const auto file = files.Fresh(kReadFile, static_cast<int>(state.range(0)));
        for (auto _ : state) benchmark::DoNotOptimize(ReadFile(file));
        SetFileRates(state, file);
    };
    // The least any save must do: read the file and write it whole again.
    auto rewrite = [&files](benchmark::State& state) {
        const auto file = files.Fresh(kRewriteFile, static_cast<int>(state.range(0)));
        for (auto _ : state) {
            if (!WriteFileAtomically(file, ReadFile(file).bytes).Ok())
                state.SkipWithError("the file could not be written");
        }
        SetFileRates(state, file);
    };
    auto readSetting = [&files](benchmark::State& state) {
        Settings settings(files.Fresh(kReadSetting, static_cast<int>(state.range(0))));
        for (auto _ : state)
            benchmark::DoNotOptimize(settings.ReadSetting("Counts", "Run", "0", 10));
        SetFileRates(state, settings.Path());
    };
    // Two folders in turn, so that every write changes the file and saves it.
    auto writeSetting = [&files](benchmark::State& state) {
        Settings settings(files.Fresh(kWriteSetting, static_cast<int>(state.range(0))));
        int write = 0;
        for (auto _ : state) {
            if (!settings.WriteSetting("Config", "BapliePath",
                                       ++write % 2 ? "/plans/a" : "/plans/b"))
                state.SkipWithError("the setting could not be written");
        }
        SetFileRates(state, settings.Path());
    };
    auto countUse = [&files](benchmark::State& state) {
        Settings settings(files.Fresh(kCountUse, static_cast<int>(state.range(0))));
        for (auto _ : state) {
            if (!settings.CountUse("Run")) state.SkipWithError("the counter could not be written");
        }
        SetFileRates(state, settings.Path());
    };
    const std::vector<std::pair<std::string, std::function<void(benchmark::State&)>>> benchmarks = {
        {kReadFile, read},
        {kReadSetting, readSetting},
        {kRewriteFile, rewrite},
        {kWriteSetting, writeSetting},
        {kCountUse, countUse}};
    for (const auto& [name, function] : benchmarks) {
        auto* benchmark = benchmark::RegisterBenchmark(name.c_str(), function);
        for (int lines : kCommentLines) benchmark->Arg(lines);
        benchmark->Unit(benchmark::kMicrosecond);
    }
}

// The console report, then each settings call against the file read of the
// same run and size.
class SettingsRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            // CPU time: on a shared machine the real time also counts the waits
            // for a processor, which the runs suffer unequally.
            const double cpu = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            const int lines = std::stoi(run.run_name.args);
            auto [entry, inserted] = m_cpu[run.run_name.function_name].emplace(lines, cpu);
            if (!inserted) entry->second = std::min(entry->second, cpu);
        }
    }

    void PrintRatios(std::ostream& out) const {
        out << "\nSettings calls against the same run's file read (CPU us per call, best of the "
               "run):\n";
        out << Format("%13s %10s %12s %12s %13s %10s %10s %10s %12s\n", "comment lines",
                      "read file", "ReadSetting", "rewrite file", "WriteSetting", "CountUse",
                      "read/file", "write/file", "write/rewrite");
        for (int lines : kCommentLines) {
            out << Format("%13d %10s %12s %12s %13s %10s %10s %10s %12s\n", lines,
                          Micro(kReadFile, lines).c_str(), Micro(kReadSetting, lines).c_str(),
                          Micro(kRewriteFile, lines).c_str(), Micro(kWriteSetting, lines).c_str(),
                          Micro(kCountUse, lines).c_str(),
                          Ratio(kReadSetting, kReadFile, lines).c_str(),
                          Ratio(kWriteSetting, kReadFile, lines).c_str(),
                          Ratio(kWriteSetting, kRewriteFile, lines).c_str());
        }
        out.flush();
    }

  private:
    template <typename... Values>
    static std::string Format(const char* format, Values... values) {
        char buffer[200];
        std::snprintf(buffer, sizeof buffer, format, values...);
        return buffer;
    }

    const double* Find(const std::string& name, int lines) const {
        const auto family = m_cpu.find(name);
        if (family == m_cpu.end()) return nullptr;
        const auto size = family->second.find(lines);
        return size == family->second.end() ? nullptr : &size->second;
    }

    std::string Micro(const std::string& name, int lines) const {
        const double* seconds = Find(name, lines);
        return seconds ? Format("%.1f", *seconds * 1e6) : std::string("-");
    }

    std::string Ratio(const std::string& name, const std::string& baseline, int lines) const {
        const double* time = Find(name, lines);
        const double* base = Find(baseline, lines);
        return time && base && *base > 0 ? Format("%.2f", *time / *base) : std::string("-");
    }

    std::map<std::string, std::map<int, double>> m_cpu;
};

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::SettingsFiles files;
    quaymark::RegisterSettingsBenchmarks(files);
    quaymark::SettingsRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
