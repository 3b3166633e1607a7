#pragma once

#include <QTableView>

#include "grid/grid.h"

namespace quaymark {

class FixedRowsHeader;
class GridModel;

// Shows a Grid: the body rows in a table view, the fixed rows (header row,
// filter row ...) in a header band that stays in view while the body scrolls.
// Column widths and row heights come from the grid's twips at the screen's
// logical resolution; the user may resize columns, which the grid learns.
//
// The view follows the grid on its own: changes made to the grid are applied
// when control returns to the event loop (or at once by Sync), one reset for
// any number of added rows. The current cell, the selection and the top row
// are kept equal in the grid and the view both ways. A grid has one view.
//
// Signals carry grid rows and columns; before each the grid's MouseRow and
// MouseCol are set to the clicked cell.
class GridView : public QTableView, private GridObserver {
    Q_OBJECT

  public:
    // grid must outlive the view or tell it when it goes (it does).
    explicit GridView(Grid& grid, QWidget* parent = nullptr);
    ~GridView() override;

    Grid* ShownGrid() const { return m_grid; }
    GridModel* Model() const { return m_model; }

    // Applies the grid's pending changes now.
    void Sync();

    bool RowIsVisible(int row);
    // A cell's rectangle in this widget's coordinates (a merged cell gives
    // its block); empty when the cell is not shown.
    QRect CellRect(int row, int col);

    int TwipsToPixelsX(int twips) const;
    int TwipsToPixelsY(int twips) const;

  signals:
    // A click on a cell of the header row (row 0).
    void HeaderClicked(int col);
    // A click on another fixed row; cellRect in global coordinates, so that a
    // drop-down list can open under the cell.
    void FixedCellClicked(int row, int col, const QRect& cellRect);
    // A click on a body cell.
    void CellClicked(int row, int col);
    // A double click anywhere on the grid: row and col -1 outside the cells.
    void CellDoubleClicked(int row, int col);
    // The grid's current row changed, by the user or by the program.
    void CurrentRowChanged(int row);

  protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    enum Pending : unsigned {
        kLayout = 1,
        kContent = 2,
        kSelection = 4,
        kSpans = 8,
    };

    void GridChanged(GridChange change, int row, int col) override;
    void GridDestroyed() override;

    void ScheduleSync();
    void ApplyLayout();
    void ApplySpans();
    void ApplySelection();
    void ScrollToTopRow(int row);

    void ReadSelection();
    void OnScrolled();
    void OnSectionResized(int col, int oldSize, int newSize);
    void OnHeaderCellClicked(int row, int col);
    void OnHeaderCellDoubleClicked(int row, int col);
    void ReportCurrentRow();

    int AutoRowHeight() const;
    int RowHeightPixels(int row) const;
    int TopRowOfView() const;
    // Runs a change of the grid that comes from the view, unheard by the view.
    template <typename Change>
    void WriteBack(Change change);

    Grid* m_grid;
    GridModel* m_model;
    FixedRowsHeader* m_header;
    unsigned m_pending = 0;
    bool m_syncScheduled = false;
    bool m_applying = false;     // the view is being set from the grid
    bool m_writingBack = false;  // the grid is being set from the view
    int m_knownRow = 0;          // the current cell as the view last had it
    int m_knownCol = 0;
    int m_reportedRow = -1;
};

}  // namespace quaymark
