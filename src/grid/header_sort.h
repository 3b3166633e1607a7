#pragma once

#include <unordered_map>

#include "grid/grid.h"

namespace quaymark {

// The header-click sort that every table window shares. It remembers the
// column sorted last and the kind (column 0, ascending when the window opens).
// A click on the remembered column reverses the kind; a click on another
// column keeps it. So a first click on column 0 sorts descending and a first
// click on any other column ascending.
class HeaderSort {
  public:
    int Column() const { return m_column; }
    SortKind Kind() const { return m_kind; }
    // Back to column 0, ascending.
    void Reset();
    // Sets the remembered column and kind without sorting.
    void Set(int column, SortKind kind);

    // Where the arrow stands in a column's header cell. Unless set here it is
    // at the right edge of a left-aligned (or General) column and at the left
    // edge of a centred or right-aligned one, away from the text.
    void SetPictureAlignment(int column, PictureAlignment alignment);
    PictureAlignment PictureAlignmentOf(const Grid& grid, int column) const;

    // A click on header cell column: moves the arrow, picks the kind and sorts.
    void Click(Grid& grid, int column);
    // Shows the arrow of the remembered column and sorts by it (after a refill).
    void Apply(Grid& grid) const;

  private:
    int m_column = 0;
    SortKind m_kind = SortKind::GenericAscending;
    std::unordered_map<int, PictureAlignment> m_alignments;
};

}  // namespace quaymark
