/*
 * Collects the best per-pass real and CPU time of each benchmark and argument from the runs the
 * console reporter prints, then prints tables that divide decode times by baseline times from the
 * same run. ReportRuns fills m_times as benchmarks finish, while PrintRatios and
 * PrintHostileRatios only read it, so the printers must be called after the run to have rows. Find
 * is the one lookup both printers use. It returns null for a missing benchmark or size, which
 * Milliseconds and Ratio print as "-".
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace quaymark {

namespace {

const std::string kMemchr = "BM_MemchrApostrophes";
const std::string kSplit = "BM_SplitSegments";
const std::string kDecode = "BM_DecodeBaplie";
const std::string kFresh = "BM_DecodeFreshStore";
const std::string kDecode3 = "BM_DecodeBaplie3";

// Writes into a fixed 200-byte buffer; snprintf truncates anything longer, so each table row has
// to fit within it.
template <typename... Values>
std::string Format(const char* format, Values... values) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// Times are stored in seconds per pass, so 0.0125 prints as "12.500".
std::string Milliseconds(const double* seconds) {
    return seconds ? Format("%.3f", *seconds * 1e3) : std::string("-");
}

// Both times must exist and the denominator must be positive, which keeps a zero time from
// dividing; 36 ms over 12 ms prints "3.00".
std::string Ratio(const double* numerator, const double* denominator) {
    return numerator && denominator && *denominator > 0 ? Format("%.2f", *numerator / *denominator)
                                                        : std::string("-");
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Only plain iteration runs count: aggregate rows such as means of repetitions and errored
        // runs are skipped, and the iteration check guards the division below.
        if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
            continue;
        // The benchmark's argument is its plan size, so the text "14000" becomes 14000; a
        // benchmark without an argument has empty args text, which atoi reads as 0.
        int containers = std::atoi(run.run_name.args.c_str());
        double passes = static_cast<double>(run.iterations);
        // The accumulated times are seconds summed over all iterations; dividing by the iteration
        // count gives seconds per pass.
        Times times{run.real_accumulated_time / passes, run.cpu_accumulated_time / passes};
        auto [entry, inserted] = m_times[run.run_name.function_name].emplace(containers, times);
        // With repetitions the same name and size arrive more than once. Real and CPU minima are
        // kept separately, so the stored pair may come from different repeats.
        if (!inserted) {
            entry->second.real = std::min(entry->second.real, times.real);
            entry->second.cpu = std::min(entry->second.cpu, times.cpu);
        }
    }
}

// Two-level lookup by benchmark name, then plan size; the returned pointer points into m_times and
// stays valid only while the map is not changed.
const RatioReporter::Times* RatioReporter::Find(const std::string& name, int containers) const {
    auto family = m_times.find(name);
    if (family == m_times.end()) return nullptr;
    auto size = family->second.find(containers);
    return size == family->second.end() ? nullptr : &size->second;
}

void RatioReporter::PrintRatios(std::ostream& out) const {
    // The rows are the plan sizes seen by either decode benchmark, in ascending order from the
    // set; a size run only by a baseline adds no row.
    std::set<int> sizes;
    for (const std::string& name : {kDecode, kFresh}) {
        if (auto family = m_times.find(name); family != m_times.end()) {
            for (const auto& entry : family->second) sizes.insert(entry.first);
        }
    }
    // If neither decode benchmark ran, for example because of a filter, nothing is printed.
    if (sizes.empty()) return;

    // CPU time: on a shared machine the real time also counts the waits for a
    // processor, which the baselines and the decode suffer unequally.
    auto cpu = [this](const std::string& name, int containers) -> const double* {
        const Times* times = Find(name, containers);
        return times ? &times->cpu : nullptr;
    };
    out << "\nDecode against the baselines of this run (CPU ms per pass, best of the run):\n";
    out << Format("%10s %10s %10s %10s %12s %13s %14s\n", "containers", "memchr", "split", "decode",
                  "fresh store", "decode/split", "decode/memchr");
    for (int containers : sizes) {
        out << Format("%10d %10s %10s %10s %12s %13s %14s\n", containers,
                      Milliseconds(cpu(kMemchr, containers)).c_str(),
                      Milliseconds(cpu(kSplit, containers)).c_str(),
                      Milliseconds(cpu(kDecode, containers)).c_str(),
                      Milliseconds(cpu(kFresh, containers)).c_str(),
                      Ratio(cpu(kDecode, containers), cpu(kSplit, containers)).c_str(),
                      Ratio(cpu(kDecode, containers), cpu(kMemchr, containers)).c_str());
    }
    // The summary line needs both times at 14,000 containers and is left out otherwise.
    if (cpu(kDecode, 14000) && cpu(kSplit, 14000)) {
        out << "decode(14,000) / split(14,000) = " << Ratio(cpu(kDecode, 14000), cpu(kSplit, 14000))
            << " (aim: 3 or less)\n";
    }
    out << "\nThe same cargo as 3.x against 2.x (CPU ms per pass, best of the run):\n";
    out << Format("%10s %10s %10s %10s %13s\n", "containers", "2.x", "3.x", "3.x/2.x", "3.x/split");
    for (int containers : sizes) {
        out << Format("%10d %10s %10s %10s %13s\n", containers,
                      Milliseconds(cpu(kDecode, containers)).c_str(),
                      Milliseconds(cpu(kDecode3, containers)).c_str(),
                      Ratio(cpu(kDecode3, containers), cpu(kDecode, containers)).c_str(),
                      Ratio(cpu(kDecode3, containers), cpu(kSplit, containers)).c_str());
    }
    if (cpu(kDecode3, 14000) && cpu(kDecode, 14000)) {
        out << "decode 3.x(14,000) / decode 2.x(14,000) = "
            << Ratio(cpu(kDecode3, 14000), cpu(kDecode, 14000)) << " (aim: 1.2 or less)\n";
    }
    // The 100,000-container plan is reported in plain seconds, real and CPU, rather than as a
    // ratio.
    for (const std::string& name : {kDecode, kFresh}) {
        if (const Times* times = Find(name, 100000)) {
            out << Format("%s(100,000) = %.3f s real, %.3f s CPU (aim: below 0.3 s)\n",
                          name == kDecode ? "decode" : "decode into a fresh store", times->real,
                          times->cpu);
        }
    }
    out.flush();
}

void RatioReporter::PrintHostileRatios(std::ostream& out) const {
    // Each hostile kind pairs two benchmarks by their shared suffix, BM_DecodeCutFreeText with
    // BM_SplitCutFreeText. Rows follow the decode's arguments, so a size the split lacks shows
    // "-".
    for (const std::string kind : {"CutFreeText", "BreakBulkRun"}) {
        const std::string decodeName = "BM_Decode" + kind;
        const std::string splitName = "BM_Split" + kind;
        auto family = m_times.find(decodeName);
        if (family == m_times.end() || family->second.empty()) continue;
        auto cpu = [this](const std::string& name, int arg) -> const double* {
            const Times* times = Find(name, arg);
            return times ? &times->cpu : nullptr;
        };
        out << "\n"
            << kind << " against the split of the same bytes (CPU ms per pass, best of the run):\n";
        out << Format("%10s %10s %10s %13s\n", "size", "split", "decode", "decode/split");
        for (const auto& [arg, times] : family->second) {
            out << Format("%10d %10s %10s %13s\n", arg, Milliseconds(cpu(splitName, arg)).c_str(),
                          Milliseconds(&times.cpu).c_str(),
                          Ratio(&times.cpu, cpu(splitName, arg)).c_str());
        }
        // The ordered map gives the smallest and largest argument directly; with a single size
        // there is no growth to report.
        const int small = family->second.begin()->first;
        const int large = family->second.rbegin()->first;
        if (small == large) continue;
        const double* decodeSmall = cpu(decodeName, small);
        const double* decodeLarge = cpu(decodeName, large);
        const double* splitSmall = cpu(splitName, small);
        const double* splitLarge = cpu(splitName, large);
        // If decode goes from 10 ms to 100 ms while split goes from 2 ms to 20 ms, both ratios
        // print 10.00.
        out << Format("decode %d/%d = %s, split %d/%d = %s (a linear decode grows as the split)\n",
                      large, small, Ratio(decodeLarge, decodeSmall).c_str(), large, small,
                      Ratio(splitLarge, splitSmall).c_str());
    }
    out.flush();
}

}  // namespace quaymark
