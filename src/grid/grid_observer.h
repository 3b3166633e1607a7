#pragma once

namespace quaymark {

// What changed in a grid, so that a view can redo no more than it must.
enum class GridChange {
    Layout,     // rows, columns, sizes, alignments or merge flags
    Content,    // the body rows changed order (a sort): same texts, rows and columns
    Cell,       // one cell's text or format
    Selection,  // Row, Col, RowSel, ColSel or TopRow
    Redraw,     // the Redraw flag; when it comes back on a Layout change follows
};

// A view of a grid. Changes made while Redraw is off are not reported one by
// one; turning Redraw on reports them as one Layout change.
class GridObserver {
  public:
    virtual ~GridObserver() = default;
    // row and col name the cell of a Cell change and are -1 otherwise.
    virtual void GridChanged(GridChange change, int row, int col) = 0;
    // The grid is going away; the observer must forget it.
    virtual void GridDestroyed() = 0;

  protected:
    GridObserver() = default;
    GridObserver(const GridObserver&) = default;
    GridObserver& operator=(const GridObserver&) = default;
};

}  // namespace quaymark
