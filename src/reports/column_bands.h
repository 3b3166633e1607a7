#pragma once

#include <span>
#include <vector>

namespace quaymark {

// The columns one page of a table too wide for its paper prints: the row
// title columns (0 to titleCols - 1), repeated on every band, and the body
// columns first to last.
struct ColumnBand {
    int titleCols = 0;
    int first = 0;
    int last = -1;

    bool Holds(int col) const { return col < titleCols || (col >= first && col <= last); }
    bool operator==(const ColumnBand&) const = default;
};

// Cuts the body columns of a table into bands that each end, after the title
// columns, at or left of right. edges holds the table's column edges as they
// print when it has room (column c from edges[c] to edges[c + 1]). A band
// takes at least one body column, so a column wider than the room still
// prints, alone; a table that fits gives one band of all its columns.
std::vector<ColumnBand> SplitColumnBands(std::span<const int> edges, int titleCols, double right);

// The edges of a table printing one band: the title columns where they were,
// the band's columns moved left to follow them, and every column outside the
// band closed to no width where the band leaves it.
std::vector<int> BandEdges(std::span<const int> edges, const ColumnBand& band);

}  // namespace quaymark
