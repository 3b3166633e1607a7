#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quaymark::tools {

// One entry of a per-country UN/LOCODE CSV file, texts in UTF-8.
struct UnLocodeRow {
    std::string country;
    std::string location;
    std::string name;
    std::string nameWithoutDiacritics;
    std::string status;  // empty when the row lost it
    std::string function;
};

struct UnLocodeStatistics {
    int rows = 0;
    int splitNameRows = 0;
    int unreadableRows = 0;
};

// The entries of one file (header row skipped), the rows with a split name
// repaired; rows that still make no sense are counted and left out.
std::vector<UnLocodeRow> ReadUnLocodeRows(std::string_view csv, UnLocodeStatistics& statistics);

// How far an entry's status can be trusted: 0 best; -1 for entries to be
// removed (XX) or rejected (RR).
int StatusRank(std::string_view status);

}  // namespace quaymark::tools
