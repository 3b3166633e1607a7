/*
 * Drives the header-click sort on a Grid. Click moves the arrow picture in header row 0 and
 * chooses the kind, and Apply shows the arrow and sorts by the remembered column and kind.
 * PictureAlignmentOf places the arrow, preferring an explicit per-column choice over the column's
 * alignment.
 */
#include "grid/header_sort.h"

namespace quaymark {

void HeaderSort::Reset() { Set(0, SortKind::GenericAscending); }

void HeaderSort::Set(int column, SortKind kind) {
    m_column = column;
    m_kind = kind;
}

void HeaderSort::SetPictureAlignment(int column, PictureAlignment alignment) {
    m_alignments[column] = alignment;
}

PictureAlignment HeaderSort::PictureAlignmentOf(const Grid& grid, int column) const {
    if (const auto it = m_alignments.find(column); it != m_alignments.end()) return it->second;
    switch (grid.ColAlignment(column)) {
        case Alignment::Centre:
        case Alignment::Right:
            return PictureAlignment::Left;
        case Alignment::General:
        case Alignment::Left:
            break;
    }
    return PictureAlignment::Right;
}

void HeaderSort::Click(Grid& grid, int column) {
    // The old column's arrow is cleared before m_column changes; otherwise it would stay in that
    // header after a click elsewhere.
    grid.SetCellPicture(0, m_column, GridPicture::None);
    if (column == m_column) {
        // Only a click on the remembered column flips the kind between the two generic kinds.
        m_kind = m_kind == SortKind::GenericAscending ? SortKind::GenericDescending
                                                      : SortKind::GenericAscending;
    }
    m_column = column;
    Apply(grid);
}

void HeaderSort::Apply(Grid& grid) const {
    const GridPicture arrow = m_kind == SortKind::GenericDescending ? GridPicture::SortDescending
                                                                    : GridPicture::SortAscending;
    grid.SetCellPicture(0, m_column, arrow, PictureAlignmentOf(grid, m_column));
    grid.Sort(m_kind, m_column);
}

}  // namespace quaymark
