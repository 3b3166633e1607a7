#pragma once

#include <vector>

namespace quaymark {

class Grid;

// A block of cells shown as one, at least two cells large.
struct CellSpan {
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
    bool operator==(const CellSpan&) const = default;
};

// The merged blocks among rows first..last. In a row with MergeRow, equal
// non-empty neighbours merge across; then in a column with MergeCol, equal
// non-empty cells that are not merged across merge down. Empty cells never
// merge. The view asks for the fixed rows and the body separately, so a block
// never crosses from one into the other.
std::vector<CellSpan> MergedSpans(const Grid& grid, int first, int last);

}  // namespace quaymark
