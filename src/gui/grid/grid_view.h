#pragma once

#include <QTableView>
#include <vector>

#include "grid/grid.h"
#include "grid/merged_spans.h"
#include "gui/grid/column_fit.h"

namespace quaymark {

class FixedRowsHeader;
class GridModel;

// Shows a Grid: the body rows in a table view, the fixed rows (header row,
// filter row ...) in a header band that stays in view while the body scrolls.
// A column is as wide as the grid's twips at the screen's logical resolution,
// or wider when a cell's text (fixed rows included) needs more: no text is
// ever cut or elided. The user may widen columns, which the grid learns.
//
// The view follows the grid on its own: changes made to the grid are applied
// when control returns to the event loop (or at once by Sync), one reset for
// any number of added rows. The current cell, the selection and the top row
// are kept equal in the grid and the view both ways. A grid has one view.
//
// In a ByRow grid a click, the arrow and page keys select one whole row;
// Shift with them extends the selection from the grid's Row (which stays) to
// RowSel, so what is shown selected is always Row..RowSel across all columns,
// exactly what Clip copies. Tab and Shift+Tab move the focus on to the next
// widget, as in a form.
//
// Signals carry grid rows and columns; before each mouse signal the grid's
// MouseRow and MouseCol are set to the clicked cell.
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
    // While held, the changes wait for Sync or the release instead of being
    // applied whenever the event loop runs: a window that refills a grid and
    // lets events run for its progress bar need not lay out half a grid.
    void HoldSync(bool hold);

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
    // Every click on a body row, the current one too, once the grid's
    // selection has followed the click.
    void RowClicked(int row);
    // A double click anywhere on the grid: row and col -1 outside the cells.
    void CellDoubleClicked(int row, int col);
    // The grid's current row changed, by the user or by the program.
    void CurrentRowChanged(int row);
    // Ctrl+C (the platform's Copy keys). Unless something is connected, the
    // view puts the grid's Clip on the clipboard itself.
    void CopyRequested();
    // F4 or Alt+Down: the drop-down list of the current cell's column.
    void DropDownRequested(int col);
    // Enter or Return on a body row: the grid's current row.
    void RowActivated(int row);

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    enum Pending : unsigned {
        kLayout = 1,
        kContent = 2,
        kSelection = 4,
        kSpans = 8,
        kWidths = 16,
    };

    void GridChanged(GridChange change, int row, int col) override;
    void GridDestroyed() override;

    void ScheduleSync();
    void ScheduledSync();
    void ApplyLayout();
    void ApplySpans();
    void ApplySelection(int viewCol = -1);
    void ScrollToTopRow(int row);
    void KnowCurrentCell();

    // Column widths: what the texts need, then the sections.
    void ReadFitSettings();
    void MeasureDirtyColumns();
    void ApplyColumnWidths();
    void MarkColumnDirty(int row, int col);
    bool HeaderShowsArrow() const;

    bool ByRow() const;
    // ByRow: selects body row (a grid row) whole, from the grid's Row when
    // extending; viewCol is the column the view's cursor goes to.
    void SelectRows(int row, bool extend, int viewCol);
    // ByRow: the arrow, page, Home and End keys and Ctrl+A; false for others.
    bool MoveRows(QKeyEvent* event);
    void RequestCopy();
    // The column of the view's cursor, or the grid's Col.
    int CursorColumn() const;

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
    ColumnFit m_fit;
    std::vector<CellSpan> m_fixedSpans;
    std::vector<CellSpan> m_bodySpans;
    std::vector<bool> m_dirtyFixed;  // per column: fixed cells changed
    std::vector<bool> m_dirtyBody;   // per column: body cells changed
    bool m_arrowInHeader = false;
    unsigned m_pending = 0;
    bool m_syncScheduled = false;
    bool m_syncHeld = false;
    bool m_applying = false;     // the view is being set from the grid
    bool m_writingBack = false;  // the grid is being set from the view
    int m_inputDepth = 0;        // inside a mouse or key event of the user
    bool m_dragging = false;     // ByRow: a left press drags the selection end
    int m_pressRow = -1;         // the body cell a left press went to
    int m_pressCol = -1;
    int m_knownRow = 0;  // the selection as the view last had it
    int m_knownRowSel = 0;
    int m_knownCol = 0;
    int m_reportedRow = -1;
};

}  // namespace quaymark
