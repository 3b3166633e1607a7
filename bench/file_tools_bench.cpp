// quaymark_bench_file_tools: the other stowage formats and the repair, each
// against a baseline of the same run. A generated plan of 14,000 containers is
// decoded as BAPLIE, then written out as an RKEM list and as colon records of
// the same containers, which their readers read; a plan of about 15 MB with
// CR LF after each segment is repaired, against copying the same bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "bench_rates.h"
#include "plan_generator.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "readers/colon_record_reader.h"
#include "readers/line_separator_repair.h"
#include "readers/rkem_reader.h"
#include "session/line_feed_repair.h"
#include "session/text_panes.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

// 15 MiB, that is 15,728,640 bytes of plan to repair.
constexpr int kShipContainers = 14000;
constexpr std::size_t kRepairBytes = 15u * 1024 * 1024;

// Cuts to width, then pads with fill up to width. Example: Padded("ABC", 5) gives "ABC  ", and
// Padded("ABCDEFG", 5) gives "ABCDE".
std::string Padded(std::string_view text, std::size_t width, char fill = ' ') {
    std::string padded(text.substr(0, width));
    padded.resize(width, fill);
    return padded;
}

// The store's containers as a LoadStar short-format list.
std::string RkemListOf(const CargoStore& store) {
    std::string list;
    // Each container becomes one fixed-width line of 43 bytes. Its fields are slot, weight,
    // discharge port, size, type, two spaces, height, setting or class, and container id, then VSL
    // and CR LF.
    for (int n = 1; n <= store.ContainerCount(); ++n) {
        const std::string_view slot = store.Field(n, FieldSlot);
        // Weight in hundreds, zero-padded to five digits. Example: a weight of 24350 gives 243,
        // written as "00243".
        const long long hundreds =
            static_cast<long long>(LeadingNumber(store.Field(n, FieldWeight)) / 100);
        std::string weight = IntText(hundreds);
        if (weight.size() < 5) weight.insert(0, 5 - weight.size(), '0');
        const bool reefer = store.Field(n, FieldGroupType) == "RF";
        // Only the last six characters of a longer slot are kept. Example: "0120482" becomes
        // "120482".
        list += Padded(slot.substr(slot.size() > 6 ? slot.size() - 6 : 0), 6);
        list += Padded(weight, 5);
        // The first two characters of the discharge port are dropped.
        list += Padded(store.Field(n, FieldDischargePort).substr(2), 3);
        list += Padded(store.Field(n, FieldSize), 2);
        list += reefer ? "RE" : Padded(store.Field(n, FieldGroupType), 2);
        list += "  ";
        list += Padded(store.Field(n, FieldHeight), 4);
        // Reefers carry their setting in this column and are typed RE; every other unit carries
        // its class and its own group type.
        list += Padded(reefer ? store.Field(n, FieldSetting) : store.Field(n, FieldClass), 3);
        list += Padded(store.Field(n, FieldContainerId), 11);
        list += "VSL\r\n";
    }
    return list;
}

// The store's containers as colon records.
std::string ColonRecordsOf(const CargoStore& store) {
    // Two fixed header records come first. Each container then gets a 50 record, a 52 record and,
    // when it has a class, a 54 record, and a 99 record ends the text. Every record ends in an
    // apostrophe and CR LF.
    std::string records = "00:BAPLIE:SENDER:RECIPIENT:1:2:0705121230'\r\n10:9V:SHIP:X:1W'\r\n";
    for (int n = 1; n <= store.ContainerCount(); ++n) {
        auto field = [&](int f) { return std::string(store.Field(n, f)); };
        records += "50:" + field(FieldContainerId) + ":" + field(FieldType) + ":" +
                   (field(FieldLoaded) == "Full" ? "F" : "E") + ":" + field(FieldSlot) +
                   "::::::::::" + field(FieldWeight) + "::" + field(FieldCarrier) + "'\r\n";
        records += "52:" + field(FieldLoadPort) + "::" + field(FieldDischargePort) +
                   "::" + field(FieldDeliveryPort) + "'\r\n";
        if (!store.Field(n, FieldClass).empty())
            records += "54:" + field(FieldClass) + "::1203'\r\n";
    }
    return records + "99:0'\r\n";
}

// A generated plan with CR LF after each segment, cut or continued to bytes.
std::string BrokenPlanOf(std::size_t bytes) {
    // Generates one large plan, then appends its own start until the text is at least bytes long,
    // and resize cuts it to exactly bytes. Each append takes the missing bytes, or the whole
    // current text when fewer remain, so the text at most doubles per pass. The joins and the
    // final cut can fall inside a segment.
    PlanOptions options;
    options.seed = 2024;
    options.containers = 100000;
    std::string plan = GeneratePlan(options);
    while (plan.size() < bytes) plan.append(plan, 0, bytes - plan.size());
    plan.resize(bytes);
    return plan;
}

class FileToolsBench {
  public:
    // m_folder is declared before m_workspace, so the folder exists when the workspace is built
    // from its path.
    FileToolsBench() : m_workspace(m_folder.Path()) {
        // The build's reference files, so the ISO look-ups cost what they cost
        // in the program; every reader runs without them all the same.
        const std::filesystem::path types = ExecutableFolder() / "ISOTypes.Dat";
        m_typesLoaded =
            std::filesystem::exists(types) && m_workspace.reference.LoadIsoTypes(types).found;
        PlanOptions options;
        options.seed = 2024;
        options.containers = kShipContainers;
        m_baplie = GeneratePlan(options);
        // The BAPLIE decode must come first, because the RKEM list and colon records are built
        // from the containers it leaves in the store.
        Read(&DecodeBaplie, m_baplie);
        m_rkem = RkemListOf(m_workspace.store);
        m_colon = ColonRecordsOf(m_workspace.store);
        m_broken = BrokenPlanOf(kRepairBytes);
        m_brokenFile = m_folder.Write("broken.edi", m_broken).string();
        m_repairedFile = m_folder.File("repaired.edi").string();
    }

    using Reader = ReadReport (*)(std::string_view, std::string_view, ReadTarget&);

    // Every reader decodes into the same store, and success needs both Loaded and exactly
    // kShipContainers units.
    bool Read(Reader reader, std::string_view bytes) {
        NoProgress progress;
        ReadTarget target{m_workspace.store, m_workspace.reference, m_workspace.dateTimeStyle,
                          progress};
        return reader(bytes, "bench", target).outcome == ReadOutcome::Loaded &&
               m_workspace.store.ContainerCount() == kShipContainers;
    }

    // Must run after construction and before RunSpecifiedBenchmarks. The lambdas capture this, so
    // the FileToolsBench must live until the run ends, as it does in main.
    void Register() {
        RegisterRead("BM_ShipDecodeBaplie", &DecodeBaplie, m_baplie);
        RegisterRead("BM_ShipReadRkem", &ReadRkemFile, m_rkem);
        RegisterRead("BM_ShipDecodeColonRecords", &DecodeChina, m_colon);
        benchmark::RegisterBenchmark("BM_CopyBrokenPlan", [this](benchmark::State& state) {
            // The copy buffer is allocated once outside the loop, so only the memcpy is timed.
            std::string copy(m_broken.size(), '\0');
            for (auto _ : state) {
                std::memcpy(copy.data(), m_broken.data(), m_broken.size());
                benchmark::DoNotOptimize(copy.data());
            }
            // Bytes processed is passes times the plan size, which gives the throughput compared
            // in the ratios.
            state.SetBytesProcessed(
                static_cast<std::int64_t>(state.iterations() * m_broken.size()));
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RemoveLineSeparators", [this](benchmark::State& state) {
            NoProgress progress;
            for (auto _ : state) {
                const RepairedBytes repaired = RemoveLineSeparators(m_broken, false, progress);
                benchmark::DoNotOptimize(repaired.bytes.data());
            }
            state.SetBytesProcessed(
                static_cast<std::int64_t>(state.iterations() * m_broken.size()));
        })->Unit(benchmark::kMillisecond);
        // The whole repair: read the file, copy it without control bytes, write it.
        benchmark::RegisterBenchmark(
            "BM_RepairFile",
            [this](benchmark::State& state) {
                // Every ShowMessage returns Ok, so a repair that asks a question continues without
                // waiting. The one object serves all three roles of the session.
                RepairUi ui;
                SessionUi session{ui, ui, ui};
                for (auto _ : state) {
                    // Each pass reads the same broken file and overwrites the same repaired file.
                    if (!RepairLineFeeds(session, m_brokenFile, m_repairedFile).Ok()) {
                        state.SkipWithError("the repair failed");
                        break;
                    }
                }
                state.SetBytesProcessed(
                    static_cast<std::int64_t>(state.iterations() * m_broken.size()));
            })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    std::size_t BrokenBytes() const { return m_broken.size(); }
    bool TypesLoaded() const { return m_typesLoaded; }
    std::size_t Bytes(std::string_view name) const {
        // Any name other than "rkem" or "colon" gives the BAPLIE plan's size.
        return name == "rkem" ? m_rkem.size() : name == "colon" ? m_colon.size() : m_baplie.size();
    }

  private:
    // Every override has an empty body, so the repair's notices change nothing during the
    // benchmark.
    class RepairUi : public TextPanes, public NoProgress, public Questions {
      public:
        void StoreCleared() override {}
        void PlanLoaded() override {}
        void PlanAbsent() override {}
        void EnableBreakBulkReport() override {}
        MessageAnswer ShowMessage(MessageKind, std::string_view, std::string_view) override {
            return MessageAnswer::Ok;
        }
    };

    void RegisterRead(const char* name, Reader reader, const std::string& bytes) {
        // bytes refers to a member string, so it lives as long as this object. The untimed first
        // Read leaves the store holding a decoded plan before timing starts.
        benchmark::RegisterBenchmark(name, [this, reader, &bytes](benchmark::State& state) {
            Read(reader, bytes);
            for (auto _ : state) {
                if (!Read(reader, bytes)) {
                    state.SkipWithError("the file did not read to all its containers");
                    break;
                }
            }
            SetPlanRates(state, bytes.size(), kShipContainers);
        })->Unit(benchmark::kMillisecond);
    }

    test::TempFolder m_folder;
    Workspace m_workspace;
    std::string m_baplie;
    std::string m_rkem;
    std::string m_colon;
    std::string m_broken;
    std::string m_brokenFile;
    std::string m_repairedFile;
    bool m_typesLoaded = false;
};

// The console report, then each measured task against its baseline of the run.
class FileToolsReporter : public benchmark::ConsoleReporter {
  public:
    // Keeps, per function name, the iteration run with the lowest processor time, with both times
    // converted to seconds by the time unit's multiplier. best.cpu == 0 marks a name not seen yet.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            const double cpu =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const double real =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times& best = m_times[run.run_name.function_name];
            if (best.cpu == 0 || cpu < best.cpu) best = {real, cpu};
        }
    }

    void PrintRatios(std::ostream& out) const {
        out << "\nBest pass, CPU ms, and ratios within this run\n";
        Ratio(out, "RKEM list / BAPLIE decode, 14,000 containers", "BM_ShipReadRkem",
              "BM_ShipDecodeBaplie");
        Ratio(out, "colon records / BAPLIE decode, 14,000 containers", "BM_ShipDecodeColonRecords",
              "BM_ShipDecodeBaplie");
        Ratio(out, "line-separator removal / memcpy of the same bytes", "BM_RemoveLineSeparators",
              "BM_CopyBrokenPlan");
        Ratio(out, "whole repair (read, copy, write) / memcpy", "BM_RepairFile",
              "BM_CopyBrokenPlan");
        // The stored real time is in seconds, so it is scaled back to ms for the aim.
        if (const auto repair = m_times.find("BM_RepairFile"); repair != m_times.end())
            out << "  whole repair, wall: " << repair->second.real * 1000
                << " ms (aim below 100 ms)\n";
    }

  private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    // Prints both processor times in ms and their quotient, and prints nothing if either run is
    // missing. Example: 30 ms over 12 ms prints 2.5.
    void Ratio(std::ostream& out, const char* what, const char* task, const char* base) const {
        const auto t = m_times.find(task);
        const auto b = m_times.find(base);
        if (t == m_times.end() || b == m_times.end()) return;
        out << "  " << what << ": " << t->second.cpu * 1000 << " / " << b->second.cpu * 1000
            << " ms = " << t->second.cpu / b->second.cpu << '\n';
    }

    std::map<std::string, Times> m_times;
};

}  // namespace
}  // namespace quaymark

// Building bench generates, decodes and writes all inputs before Register and before the run, so
// none of that work is timed.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::FileToolsBench bench;
    benchmark::AddCustomContext("BAPLIE plan", std::to_string(bench.Bytes("baplie")) + " bytes");
    benchmark::AddCustomContext("RKEM list", std::to_string(bench.Bytes("rkem")) + " bytes");
    benchmark::AddCustomContext("colon records", std::to_string(bench.Bytes("colon")) + " bytes");
    benchmark::AddCustomContext("ISOTypes.Dat", bench.TypesLoaded() ? "loaded" : "not loaded");
    benchmark::AddCustomContext("plan to repair", std::to_string(bench.BrokenBytes()) + " bytes");
    bench.Register();
    quaymark::FileToolsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
