// quaymark-ports: builds the program's port table "ISOPorts.dat".
//
//   quaymark-ports <ports.txt> <ISOPorts.dat> [<UN/LOCODE folder>]
//
// With two arguments the output is the team's table (resources/ports.txt)
// without its comments, sorted by code, with CR LF line ends.
//
// With a third, the folder of per-country UN/LOCODE CSV files (UTF-8, columns
// country,location,name,nameWoDiacritics,subdivision,status,function,...),
// the team's table is completed from the code list. The program holds at
// most 15,800 ports, and the list has about 17,500 entries with a port
// function, so a subset is chosen:
//   1. every entry of the team's table, with the team's name;
//   2. of the code list, the entries whose function has "1" in position 1
//      (port), one per code, ranked by status:
//        rank 0  approved: AA, AC, AF, AI, AM, AQ, AS
//        rank 1  RL (recognised, checked against a gazetteer)
//        rank 2  RN (requested by national sources)
//        rank 3  QQ (not verified lately) and unknown status
//        rank 4  RQ (under consideration), UR (user's request)
//        left out: XX (to be removed), RR (rejected)
//      taken by rank, then by code, until the table is full.
// Names are converted to Windows-1252; a name with characters the code page
// lacks is taken from the list's name without diacritics.
//
// Rows whose name holds a comma were written wrongly by the list's
// generator: the name is split over two quoted columns, the status column is
// lost and the subdivision and function move one column left of where the
// header says. Those rows are recognised by the quote that starts the name,
// the name is joined again and the status counts as unknown.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "locode_rows.h"
#include "platform/file_helpers.h"
#include "platform/windows1252.h"
#include "store/reference_data.h"

namespace fs = std::filesystem;
using quaymark::PortEntry;

namespace {

// The team's table: CODE=Name lines, "#" comments, blank lines skipped.
bool ReadTeamTable(const std::string& text, std::vector<PortEntry>& ports, std::string& error) {
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            error = "line " + std::to_string(lineNumber) + " has no \"=\" between code and name";
            return false;
        }
        ports.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return true;
}

std::string Windows1252Name(const quaymark::tools::UnLocodeRow& row) {
    std::string name = quaymark::Utf8ToWindows1252(row.name);
    auto questionMarks = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
    if (row.name.empty() || questionMarks(name) > questionMarks(row.name)) {
        name = quaymark::Utf8ToWindows1252(row.nameWithoutDiacritics);
    }
    return name;
}

struct Candidate {
    int rank = 0;
    std::string code;
    std::string name;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: quaymark-ports <ports.txt> <ISOPorts.dat> [<UN/LOCODE folder>]\n");
        return 2;
    }
    const fs::path teamFile = argv[1];
    const fs::path output = argv[2];

    const quaymark::FileRead team = quaymark::ReadFile(teamFile);
    if (!team.Ok()) {
        std::fprintf(stderr, "%s: %s\n", teamFile.c_str(), team.error.c_str());
        return 1;
    }
    std::vector<PortEntry> ports;
    std::string error;
    if (!ReadTeamTable(team.bytes, ports, error)) {
        std::fprintf(stderr, "%s: %s\n", teamFile.c_str(), error.c_str());
        return 1;
    }
    std::map<std::string, bool> taken;
    for (const PortEntry& port : ports) taken[port.code] = true;
    const std::size_t teamCount = ports.size();

    if (argc == 4) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(argv[3])) {
            if (entry.path().extension() == ".csv") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        if (files.empty()) {
            std::fprintf(stderr, "%s: no .csv files\n", argv[3]);
            return 1;
        }

        quaymark::tools::UnLocodeStatistics statistics;
        std::map<std::string, Candidate> best;
        for (const fs::path& file : files) {
            const quaymark::FileRead read = quaymark::ReadFile(file);
            if (!read.Ok()) {
                std::fprintf(stderr, "%s: %s\n", file.c_str(), read.error.c_str());
                return 1;
            }
            for (const quaymark::tools::UnLocodeRow& row :
                 quaymark::tools::ReadUnLocodeRows(read.bytes, statistics)) {
                if (row.function.empty() || row.function[0] != '1') continue;
                int rank = quaymark::tools::StatusRank(row.status);
                if (rank < 0) continue;
                std::string code = row.country + row.location;
                auto [it, inserted] = best.try_emplace(code, Candidate{rank, code, ""});
                if (inserted || rank < it->second.rank) {
                    it->second.rank = rank;
                    it->second.name = Windows1252Name(row);
                }
            }
        }

        std::vector<Candidate> candidates;
        for (auto& [code, candidate] : best) {
            if (!taken.count(code)) candidates.push_back(candidate);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) {
                             return a.rank != b.rank ? a.rank < b.rank : a.code < b.code;
                         });
        const auto limit = static_cast<std::size_t>(quaymark::ReferenceData::kMaxPorts);
        const std::size_t room = limit - std::min(teamCount, limit);
        std::size_t keep = std::min(room, candidates.size());
        int lastRank = keep > 0 ? candidates[keep - 1].rank : -1;
        for (std::size_t i = 0; i < keep; ++i) {
            ports.push_back({candidates[i].code, candidates[i].name});
        }
        std::printf(
            "%d rows read (%d with a split name, %d unreadable), %zu port codes;\n"
            "%zu from the team's table, %zu of %zu from the code list (ranks up to %d)\n",
            statistics.rows, statistics.splitNameRows, statistics.unreadableRows, best.size(),
            teamCount, keep, candidates.size(), lastRank);
    }

    if (ports.size() > static_cast<std::size_t>(quaymark::ReferenceData::kMaxPorts)) {
        std::fprintf(stderr, "%s: %zu ports, the program holds at most %d\n", teamFile.c_str(),
                     ports.size(), quaymark::ReferenceData::kMaxPorts);
        return 1;
    }
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortEntry& a, const PortEntry& b) { return a.code < b.code; });
    std::string bytes;
    for (const PortEntry& port : ports) bytes += port.code + "=" + port.name + "\r\n";

    // The program must read back exactly what was written.
    quaymark::ReferenceData check;
    quaymark::ReferenceLoadResult loaded = check.LoadPortsFromBytes(bytes);
    if (!loaded.Ok() || check.PortCount() != static_cast<int>(ports.size())) {
        std::fprintf(stderr, "the table does not read back: %s\n", loaded.Reason().c_str());
        return 1;
    }

    if (const quaymark::Outcome written = quaymark::WriteFileAtomically(output, bytes);
        !written.Ok()) {
        std::fprintf(stderr, "%s\n", written.Reason().c_str());
        return 1;
    }
    std::printf("%s: %zu ports\n", output.c_str(), ports.size());
    return 0;
}
