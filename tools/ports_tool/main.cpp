// quaymark-ports: the program's port table "ISOPorts.dat".
//
//   quaymark-ports extract <UN/LOCODE folder> <locations.txt> <source note>
//     Writes the readable table of every location of a UN/LOCODE code list:
//     the folder holds its per-country CSV files (UTF-8, columns
//     country,location,name,nameWoDiacritics,subdivision,status,function,...).
//     The note (edition and origin of the list) goes into the table's header.
//
//   quaymark-ports build <ISOPorts.dat> <table.txt>...
//     Writes ISOPorts.dat from readable tables (CODE=Name, UTF-8): sorted by
//     code, names in Windows-1252, CR LF line ends. Of a code in more than one
//     table the first table's name wins, so the team's table goes first.
//
// Every location is kept, not only those with a port function: the place of
// delivery of a container is often inland.
//
// Rows whose name holds a comma were written wrongly by the list's
// generator: the name is split over two quoted columns, the status column is
// lost and the subdivision and function move one column left of where the
// header says. Those rows are recognised by the quote that starts the name,
// the name is joined again and the status counts as unknown.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "location_table.h"
#include "locode_rows.h"
#include "platform/file_helpers.h"
#include "port_tables.h"
#include "store/reference_data.h"

namespace fs = std::filesystem;
using quaymark::PortEntry;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: quaymark-ports extract <UN/LOCODE folder> <locations.txt> <source note>\n"
                 "       quaymark-ports build <ISOPorts.dat> <table.txt>...\n");
    return 2;
}

bool Write(const fs::path& output, const std::string& bytes) {
    const quaymark::Outcome written = quaymark::WriteFileAtomically(output, bytes);
    if (!written.Ok()) std::fprintf(stderr, "%s\n", written.Reason().c_str());
    return written.Ok();
}

// The file's bytes, or nothing after saying why on the error stream.
std::optional<std::string> ReadOrSay(const fs::path& file) {
    quaymark::FileRead read = quaymark::ReadFile(file);
    if (!read.Ok()) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), read.error.c_str());
        return std::nullopt;
    }
    return std::move(read.bytes);
}

int Extract(const fs::path& folder, const fs::path& output, const std::string& sourceNote) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "%s: no .csv files\n", folder.c_str());
        return 1;
    }
    quaymark::tools::UnLocodeStatistics statistics;
    std::vector<quaymark::tools::UnLocodeRow> rows;
    for (const fs::path& file : files) {
        std::optional<std::string> csv = ReadOrSay(file);
        if (!csv) return 1;
        for (auto& row : quaymark::tools::ReadUnLocodeRows(*csv, statistics))
            rows.push_back(std::move(row));
    }
    const std::vector<PortEntry> locations = quaymark::tools::LocationTable(rows);
    if (!Write(output, quaymark::tools::LocationTableText(locations, sourceNote))) return 1;
    std::printf("%d rows read (%d with a split name, %d unreadable); %s: %zu locations\n",
                statistics.rows, statistics.splitNameRows, statistics.unreadableRows,
                output.c_str(), locations.size());
    return 0;
}

int Build(const fs::path& output, const std::vector<fs::path>& tableFiles) {
    std::vector<std::vector<PortEntry>> tables;
    for (const fs::path& file : tableFiles) {
        std::optional<std::string> text = ReadOrSay(file);
        if (!text) return 1;
        std::string error;
        tables.emplace_back();
        if (!quaymark::tools::ReadPortTable(*text, tables.back(), error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
    }
    const std::vector<PortEntry> ports = quaymark::tools::MergePortTables(tables);
    if (ports.size() > static_cast<std::size_t>(quaymark::ReferenceData::kMaxPorts)) {
        std::fprintf(stderr, "%zu ports, the program holds at most %d\n", ports.size(),
                     quaymark::ReferenceData::kMaxPorts);
        return 1;
    }
    const std::string bytes = quaymark::tools::IsoPortsBytes(ports);

    // The program must read back exactly what was written.
    quaymark::ReferenceData check;
    quaymark::ReferenceLoadResult loaded = check.LoadPortsFromBytes(bytes);
    if (!loaded.Ok() || check.PortCount() != static_cast<int>(ports.size())) {
        std::fprintf(stderr, "the table does not read back: %s\n", loaded.Reason().c_str());
        return 1;
    }
    if (!Write(output, bytes)) return 1;
    std::printf("%s: %zu ports\n", output.c_str(), ports.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "extract")
        return Extract(arguments[1], arguments[2], arguments[3]);
    if (arguments.size() >= 3 && arguments[0] == "build")
        return Build(arguments[1], {arguments.begin() + 2, arguments.end()});
    return Usage();
}
