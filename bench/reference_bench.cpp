// quaymark_bench_reference: the start-up's load of the port table, the whole
// built ISOPorts.dat (every UN/LOCODE location) against its first 15,800
// lines (the size the table once had) and against reading the file's bytes
// alone, in the same run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/file_helpers.h"
#include "store/reference_data.h"

namespace quaymark {
namespace {

// The path comes from a build-time macro, so the benchmark reads the table the build produced.
const std::filesystem::path kPortsFile = QUAYMARK_BENCH_PORTS_FILE;

// The file is read once, by the first caller. A failed read prints the error and exits, since
// every benchmark needs these bytes or their size.
const std::string& WholeTable() {
    static const std::string bytes = [] {
        FileRead read = ReadFile(kPortsFile);
        if (!read.Ok()) {
            std::cerr << kPortsFile << ": " << read.error
                      << "; build quaymark_reference_files first\n";
            std::exit(1);
        }
        return std::move(read.bytes);
    }();
    return bytes;
}

// Each pass moves end just past the next newline. The loop stops after the given number of lines
// or when end reaches the size, so the prefix keeps whole lines with their line ends.
std::string FirstLines(const std::string& bytes, int lines) {
    std::size_t end = 0;
    for (int i = 0; i < lines && end < bytes.size(); ++i) end = bytes.find('\n', end) + 1;
    return bytes.substr(0, end);
}

// The bytes processed use the whole table's size, so this read-only rate can be compared with the
// full load's rate.
void BM_ReadPortsFileBytes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadFile(kPortsFile));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * WholeTable().size()));
}

// One ReferenceData is loaded again on every pass, and PortCount reports what the last load left.
void BM_LoadPortsFile(benchmark::State& state) {
    ReferenceData reference;
    for (auto _ : state) benchmark::DoNotOptimize(reference.LoadPorts(kPortsFile));
    state.counters["ports"] = reference.PortCount();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * WholeTable().size()));
}

void BM_LoadPortsFirst15800(benchmark::State& state) {
    // The prefix is cut before the timing loop, so only LoadPortsFromBytes is timed.
    const std::string bytes = FirstLines(WholeTable(), 15800);
    ReferenceData reference;
    for (auto _ : state) benchmark::DoNotOptimize(reference.LoadPortsFromBytes(bytes));
    state.counters["ports"] = reference.PortCount();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_ReadPortsFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPortsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPortsFirst15800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quaymark

BENCHMARK_MAIN();
