/*
 * Shows a Grid in a QTableView and keeps the two in step both ways. Grid notifications reach
 * GridChanged, which only records pending flags and queues one Sync; Sync then applies a full
 * layout or the narrower content, span and width changes, then the selection and top row, and
 * reports the current row. User input flows back: the mouse and key handlers, ReadSelection,
 * OnScrolled and OnSectionResized write into the grid inside WriteBack, which silences the grid's
 * echo, while m_applying silences the view's own signals when the grid's state is pushed in. In
 * by-row selection mode mouse presses and cursor keys are handled here instead of by QTableView.
 */
#include "gui/grid/grid_view.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "grid/merged_spans.h"
#include "gui/common/code_page_text.h"
#include "gui/common/twips.h"
#include "gui/grid/fixed_rows_header.h"
#include "gui/grid/grid_item_delegate.h"
#include "gui/grid/grid_model.h"

namespace quaymark {

namespace {

// Columns 0..count-1 whose flag is set; the flags are cleared.
std::vector<int> TakeFlagged(std::vector<bool>& flags) {
    std::vector<int> columns;
    for (int c = 0; c < static_cast<int>(flags.size()); ++c)
        if (flags[c]) columns.push_back(c);
    // Flags are cleared but keep their size, so later marks need no resize; e.g. {false, true,
    // false, true} yields {1, 3}.
    flags.assign(flags.size(), false);
    return columns;
}

std::vector<int> AllColumns(int count) {
    // A negative count gives an empty list.
    std::vector<int> columns(std::max(0, count));
    for (int c = 0; c < count; ++c) columns[c] = c;
    return columns;
}

}  // namespace

template <typename Change>
void GridView::WriteBack(Change change) {
    // GridChanged ignores notifications while this flag is set, so the grid does not echo the
    // view's own edit back into a sync. Calls must not nest, since the inner one would clear the
    // flag on return.
    m_writingBack = true;
    change();
    m_writingBack = false;
}

GridView::GridView(Grid& grid, QWidget* parent)
    : QTableView(parent),
      m_grid(&grid),
      m_model(new GridModel(&grid, this)),
      m_header(new FixedRowsHeader(this)) {
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new GridItemDelegate(this));
    // The vertical header stays hidden but still holds each row's height; Fixed mode and a minimum
    // of 1 keep small grid heights from being raised by the style.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid keeps one rectangle from Row/Col to RowSel/ColSel, so the view allows only
    // contiguous selections.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Per-item scrolling makes the scroll bar value the top body row, which ScrollToTopRow and
    // TopRowOfView rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // A figure cut to "13…" reads as another figure; columns fit instead.
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    m_model->SetBaseFont(font());

    // Both the cursor and the selection are written back into the grid.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GridView::ReadSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GridView::ReadSelection);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::OnScrolled);
    connect(m_header, &QHeaderView::sectionResized, this, &GridView::OnSectionResized);
    connect(m_header, &FixedRowsHeader::CellClicked, this, &GridView::OnHeaderCellClicked);
    connect(m_header, &FixedRowsHeader::CellDoubleClicked, this,
            &GridView::OnHeaderCellDoubleClicked);

    // Recording the cursor and reported row first means the first Sync neither scrolls to nor
    // announces the state the grid already had; the first layout runs at once rather than queued.
    KnowCurrentCell();
    m_reportedRow = grid.Row();
    grid.SetObserver(this);
    m_pending = kLayout;
    Sync();
}

GridView::~GridView() {
    // After GridDestroyed m_grid is null and the grid is not touched.
    if (m_grid) m_grid->SetObserver(nullptr);
}

void GridView::Sync() {
    // Clearing the flag lets changes reported during or after this sync queue another one.
    m_syncScheduled = false;
    if (!m_grid || m_pending == 0) return;
    // Pending work is taken and cleared before applying, so notifications raised meanwhile gather
    // for the next sync.
    const unsigned pending = std::exchange(m_pending, 0u);
    // The grid's TopRow is where the user left the view unless the program
    // set it; a reset must not lose it. A current cell that the program moved
    // is then scrolled into view.
    const int wantedTop = m_grid->TopRow();
    // Compared with the snapshot from the last KnowCurrentCell, so only a cursor moved by the
    // program causes a scroll.
    const bool currentMoved = m_grid->Row() != m_knownRow || m_grid->RowSel() != m_knownRowSel ||
                              m_grid->Col() != m_knownCol;

    const bool autoScrolls = hasAutoScroll();
    // Auto-scroll off and m_applying on keep the pushed selection from scrolling the view or being
    // read back by ReadSelection and OnSectionResized.
    setAutoScroll(false);
    m_applying = true;
    // A full layout covers content, spans and widths, so those are only applied on their own
    // without it.
    if (pending & kLayout) {
        ApplyLayout();
    } else {
        if (pending & kContent) {
            m_model->ContentChanged();
            m_header->viewport()->update();
        }
        bool measure = pending & kWidths;
        // Spans are rebuilt on content changes too, because merged blocks are computed from the
        // grid's cells.
        if (pending & (kContent | kSpans)) {
            ApplySpans();
            // Cells that joined or left a merged block count anew.
            if ((pending & kSpans) || !m_fixedSpans.empty() || !m_bodySpans.empty()) {
                m_dirtyFixed.assign(m_grid->Cols(), true);
                m_dirtyBody.assign(m_grid->Cols(), true);
                measure = true;
            }
        }
        if (measure) {
            MeasureDirtyColumns();
            ApplyColumnWidths();
        }
    }
    // The selection is applied on every sync, since layout and content changes can move it.
    ApplySelection();
    m_applying = false;
    setAutoScroll(autoScrolls);

    // Restores the top row read before the changes; e.g. grid TopRow 40 with 2 fixed rows sets the
    // scroll bar to 38.
    ScrollToTopRow(wantedTop);
    if (currentMoved && currentIndex().isValid()) scrollTo(currentIndex());
    KnowCurrentCell();
    // Updates are switched off by the Redraw notification and come back here once Redraw is set
    // again.
    if (m_grid->Redraw() && !updatesEnabled()) setUpdatesEnabled(true);
    ReportCurrentRow();
}

bool GridView::RowIsVisible(int row) {
    // Pending changes are applied first so the answer matches the grid.
    Sync();
    const int fixedRows = m_model->FixedRows();
    if (row < 0 || row >= fixedRows + m_model->rowCount()) return false;
    // Fixed rows count as visible whenever the header band is shown; a body row only when it lies
    // wholly inside the viewport, so a half-shown row is false.
    if (row < fixedRows) return !m_header->isHidden();
    const int r = row - fixedRows;
    if (isRowHidden(r)) return false;
    const int top = rowViewportPosition(r);
    return top >= 0 && top + rowHeight(r) <= viewport()->height();
}

// Returns the cell's rect in this widget's coordinates, or an empty rect when the cell is out of
// range or not shown; fixed cells come from the header band.
QRect GridView::CellRect(int row, int col) {
    Sync();
    const int fixedRows = m_model->FixedRows();
    if (row < 0 || col < 0 || col >= m_model->columnCount()) return {};
    if (row < fixedRows) {
        const QRect rect = m_header->CellRect(row, col);
        if (rect.isEmpty() || m_header->isHidden()) return {};
        return QRect(m_header->viewport()->mapTo(this, rect.topLeft()), rect.size());
    }
    if (row - fixedRows >= m_model->rowCount()) return {};
    const QRect rect = visualRect(m_model->index(row - fixedRows, col));
    if (rect.isEmpty()) return {};
    return QRect(viewport()->mapTo(this, rect.topLeft()), rect.size());
}

int GridView::TwipsToPixelsX(int twips) const { return TwipsToPixels(twips, logicalDpiX()); }

int GridView::TwipsToPixelsY(int twips) const { return TwipsToPixels(twips, logicalDpiY()); }

void GridView::changeEvent(QEvent* event) {
    // Row heights, pictures and measured widths all depend on the font, so a font or style change
    // rebuilds the pixmaps and the whole layout.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_model->SetBaseFont(font());
        m_pending |= kLayout;
        ScheduleSync();
    }
    QTableView::changeEvent(event);
}

// --- Keys and mouse ---------------------------------------------------------------

void GridView::keyPressEvent(QKeyEvent* event) {
    if (!m_grid) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Keypad keys compare as plain ones, so keypad Enter and arrows act like the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Copy)) {
        RequestCopy();
    } else if ((event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
               (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        // F4 or Alt+Down ask for a drop-down in the cursor column, if there is one.
        if (const int col = CursorColumn(); col >= 0) emit DropDownRequested(col);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               modifiers == Qt::NoModifier) {
        const int row = m_grid->Row();
        // Enter activates only a body row.
        if (row >= m_model->FixedRows() && row < m_grid->Rows()) emit RowActivated(row);
    } else if (!(ByRow() && MoveRows(event))) {
        ++m_inputDepth;
        QTableView::keyPressEvent(event);
        --m_inputDepth;
        ReportCurrentRow();
        return;
    }
    event->accept();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? m_model->GridRow(index.row()) : -1;
    const int col = index.isValid() ? index.column() : -1;
    // The grid learns the pressed cell even outside the cells, as (-1, -1).
    if (m_grid) m_grid->SetMouseCell(row, col);
    const bool left = event->button() == Qt::LeftButton;
    // Only a left press is remembered, to recognise a click on release.
    m_pressRow = left ? row : -1;
    m_pressCol = left ? col : -1;
    if (!ByRow()) {
        ++m_inputDepth;
        QTableView::mousePressEvent(event);
        --m_inputDepth;
        ReportCurrentRow();
        return;
    }
    // By-row mode bypasses QTableView, so focus is taken here; Shift extends from the grid's Row.
    setFocus(Qt::MouseFocusReason);
    if (left && index.isValid()) {
        SelectRows(row, event->modifiers() & Qt::ShiftModifier, col);
        m_dragging = true;
    }
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (!ByRow()) {
        ++m_inputDepth;
        QTableView::mouseMoveEvent(event);
        --m_inputDepth;
        ReportCurrentRow();
        return;
    }
    // Dragging only follows a by-row left press while the button is held.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton) || m_model->rowCount() == 0) return;
    // Above or below the rows shown, the selection grows one row at a time and
    // the view follows it.
    const int y = event->position().toPoint().y();
    // The clamped y finds the edge row; past the last row rowAt gives -1, which becomes the last
    // row. Above the viewport the end steps one row up, below it one row down, and scrollTo brings
    // that row in.
    int r = rowAt(std::clamp(y, 0, viewport()->height() - 1));
    if (r < 0) r = m_model->rowCount() - 1;
    if (y < 0) r = std::max(0, r - 1);
    if (y >= viewport()->height()) r = std::min(m_model->rowCount() - 1, r + 1);
    const int row = m_model->GridRow(r);
    // No work while the moving end stays on the same row.
    if (row == m_grid->RowSel()) return;
    const int col = std::max(0, columnAt(event->position().toPoint().x()));
    SelectRows(row, true, col);
    scrollTo(m_model->index(r, col));
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? m_model->GridRow(index.row()) : -1;
    const int col = index.isValid() ? index.column() : -1;
    // A click is a left release on the same cell as the left press.
    const bool click = event->button() == Qt::LeftButton && index.isValid() && row == m_pressRow &&
                       col == m_pressCol;
    m_pressRow = m_pressCol = -1;
    m_dragging = false;
    if (ByRow()) {
        event->accept();
    } else {
        ++m_inputDepth;
        QTableView::mouseReleaseEvent(event);
        --m_inputDepth;
        ReportCurrentRow();
    }
    // Clicks are reported after the view handled the release, so the selection is already current;
    // RowClicked follows CellClicked.
    if (!click || !m_grid) return;
    m_grid->SetMouseCell(row, col);
    emit CellClicked(row, col);
    emit RowClicked(row);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? m_model->GridRow(index.row()) : -1;
    const int col = index.isValid() ? index.column() : -1;
    if (m_grid) m_grid->SetMouseCell(row, col);
    // The release that ends a double click is not one more click.
    m_pressRow = m_pressCol = -1;
    // Emitted before the view handles the double click, with -1 outside a cell.
    emit CellDoubleClicked(row, col);
    if (ByRow()) {
        event->accept();
        return;
    }
    ++m_inputDepth;
    QTableView::mouseDoubleClickEvent(event);
    --m_inputDepth;
    ReportCurrentRow();
}

bool GridView::ByRow() const {
    return m_grid && m_grid->Selection() == quaymark::SelectionMode::ByRow;
}

void GridView::SelectRows(int row, bool extend, int viewCol) {
    const int fixedRows = m_model->FixedRows();
    // The anchor is the grid's Row when extending from a body row, else the clicked row; e.g. Row
    // 5 and a Shift-click on row 9 select rows 5 to 9 across every column, and the cursor goes to
    // row 9 in viewCol.
    const int anchor = extend && m_grid->Row() >= fixedRows ? m_grid->Row() : row;
    WriteBack([&] { m_grid->SelectRange(anchor, 0, row, m_grid->Cols() - 1); });
    const bool autoScrolls = hasAutoScroll();
    setAutoScroll(false);
    m_applying = true;
    ApplySelection(viewCol);
    m_applying = false;
    setAutoScroll(autoScrolls);
    KnowCurrentCell();
    ReportCurrentRow();
}

bool GridView::MoveRows(QKeyEvent* event) {
    // Returning false hands the key to QTableView.
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0) return false;
    if (event->matches(QKeySequence::SelectAll)) {
        const int fixedRows = m_model->FixedRows();
        WriteBack(
            [&] { m_grid->SelectRange(fixedRows, 0, m_grid->Rows() - 1, m_grid->Cols() - 1); });
        m_applying = true;
        ApplySelection();
        m_applying = false;
        KnowCurrentCell();
        ReportCurrentRow();
        return true;
    }
    CursorAction action;
    switch (event->key()) {
        case Qt::Key_Up:
            action = MoveUp;
            break;
        case Qt::Key_Down:
            action = MoveDown;
            break;
        case Qt::Key_PageUp:
            action = MovePageUp;
            break;
        case Qt::Key_PageDown:
            action = MovePageDown;
            break;
        case Qt::Key_Home:
            action = MoveHome;
            break;
        case Qt::Key_End:
            action = MoveEnd;
            break;
        case Qt::Key_Left:
            action = MoveLeft;
            break;
        case Qt::Key_Right:
            action = MoveRight;
            break;
        default:
            return false;
    }
    // The cursor stands on the moving end of the selection.
    if (!currentIndex().isValid()) {
        // Without a current index moveCursor has no start, so the grid's selection is placed
        // first.
        m_applying = true;
        ApplySelection();
        m_applying = false;
    }
    const QModelIndex current = currentIndex();
    // QTableView's own moveCursor computes the target cell.
    const QModelIndex next = moveCursor(action, event->modifiers());
    // The key is consumed even when the cursor cannot move.
    if (!next.isValid() || !current.isValid()) return true;
    if (next.row() == current.row()) {
        // Sideways: the rows stay selected, the view scrolls.
        m_applying = true;
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        m_applying = false;
    } else {
        SelectRows(m_model->GridRow(next.row()), event->modifiers() & Qt::ShiftModifier,
                   next.column());
    }
    scrollTo(next);
    return true;
}

void GridView::RequestCopy() {
    // A connected CopyRequested handler takes over copying; otherwise the grid's Clip text goes to
    // the clipboard.
    if (isSignalConnected(QMetaMethod::fromSignal(&GridView::CopyRequested))) {
        emit CopyRequested();
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(FromCodePage(m_grid->Clip()));
}

int GridView::CursorColumn() const {
    // Falls back to the grid's Col, or -1 when the grid has no columns.
    if (currentIndex().isValid()) return currentIndex().column();
    return m_grid && m_grid->Cols() > 0 ? m_grid->Col() : -1;
}

// --- From the grid ----------------------------------------------------------------

void GridView::GridChanged(GridChange change, int row, int col) {
    // Echoes of the view's own write-back are ignored.
    if (m_writingBack) return;
    switch (change) {
        case GridChange::Redraw:
            // Switching on is followed by a Layout change, whose sync repaints.
            if (!m_grid->Redraw()) setUpdatesEnabled(false);
            return;
        case GridChange::Layout:
            m_pending |= kLayout;
            break;
        case GridChange::Content:
            m_pending |= kContent;
            break;
        case GridChange::Selection:
            m_pending |= kSelection;
            break;
        case GridChange::Cell:
            if (m_pending & kLayout) return;  // the coming sync covers it
            // One changed cell remeasures only its column; the model is told only when no full
            // content refresh is already pending.
            MarkColumnDirty(row, col);
            m_pending |= kWidths;
            if (!(m_pending & kContent)) {
                m_model->CellChanged(row, col);
                // The header band draws fixed cells itself, so it is repainted too.
                if (row < m_model->FixedRows()) m_header->viewport()->update();
            }
            // A cell in a merging row or column can change the merged blocks.
            if (m_grid->MergeRow(row) || m_grid->MergeCol(col)) m_pending |= kSpans;
            break;
    }
    ScheduleSync();
}

void GridView::GridDestroyed() {
    // The grid is gone: pending work is dropped, the model emptied, the band cleared, and updates
    // re-enabled in case a Redraw switch had turned them off.
    m_grid = nullptr;
    m_pending = 0;
    m_model->SetGrid(nullptr);
    m_header->SetBand(m_model, {}, {});
    setUpdatesEnabled(true);
}

void GridView::ScheduleSync() {
    if (m_syncScheduled) return;
    m_syncScheduled = true;
    // One queued call per burst, so many grid changes lead to a single Sync from the event loop.
    QMetaObject::invokeMethod(this, &GridView::ScheduledSync, Qt::QueuedConnection);
}

void GridView::ScheduledSync() {
    m_syncScheduled = false;
    // While held, pending flags stay set; HoldSync(false) queues the sync again.
    if (!m_syncHeld) Sync();
}

void GridView::HoldSync(bool hold) {
    m_syncHeld = hold;
    // Releasing the hold queues a sync only when work is pending.
    if (!hold && m_pending != 0) ScheduleSync();
}

void GridView::ApplyLayout() {
    // The model is reset first so the counts used below are current.
    m_model->GridReset();
    const Grid& grid = *m_grid;
    const int fixedRows = m_model->FixedRows();

    // Rows share one height unless the program set some apart; a change of the
    // shared height touches every section, so it is made only when needed.
    QHeaderView* rows = verticalHeader();
    // The first body row's height is shared, or the auto height when there are no body rows.
    const int shared = grid.Rows() > fixedRows ? RowHeightPixels(fixedRows) : AutoRowHeight();
    if (rows->defaultSectionSize() != shared) rows->setDefaultSectionSize(shared);
    // Section indexes are model rows; e.g. with 1 fixed row and row 1 at 240 twips, row 5 at 480
    // twips gets its own pixels and every 240-twip row the shared size.
    const int sharedTwips = grid.RowHeight(fixedRows);
    for (int r = fixedRows + 1; r < grid.Rows(); ++r) {
        // A row set apart before may have come back to the shared height.
        const int pixels = grid.RowHeight(r) != sharedTwips ? RowHeightPixels(r) : shared;
        if (rows->sectionSize(r - fixedRows) != pixels) rows->resizeSection(r - fixedRows, pixels);
    }

    // The header band shows only when there are fixed rows.
    m_header->setVisible(fixedRows > 0);
    setSelectionBehavior(grid.Selection() == quaymark::SelectionMode::ByRow
                             ? QAbstractItemView::SelectRows
                             : QAbstractItemView::SelectItems);
    // Spans come before measuring, since measurement takes them into account.
    ApplySpans();

    ReadFitSettings();
    // Every column is measured, so all dirty flags are cleared.
    const std::vector<int> all = AllColumns(grid.Cols());
    m_fit.MeasureFixed(grid, all, m_fixedSpans);
    m_fit.MeasureBody(grid, all, m_bodySpans);
    m_fit.MeasureBlocks(grid, m_fixedSpans, m_bodySpans);
    m_dirtyFixed.assign(grid.Cols(), false);
    m_dirtyBody.assign(grid.Cols(), false);
    ApplyColumnWidths();

    // Forces the pending item layout now, so the scroll position Sync sets next works on current
    // geometry.
    executeDelayedItemsLayout();
    updateGeometries();
}

void GridView::ApplySpans() {
    const Grid& grid = *m_grid;
    const int fixedRows = m_model->FixedRows();
    std::vector<int> bandHeights;
    // Heights of the fixed rows in pixels, for the header band.
    for (int r = 0; r < fixedRows; ++r) bandHeights.push_back(RowHeightPixels(r));
    m_fixedSpans = MergedSpans(grid, 0, fixedRows - 1);
    m_header->SetBand(m_model, std::move(bandHeights), m_fixedSpans);

    const bool hadSpans = !m_bodySpans.empty();
    m_bodySpans = MergedSpans(grid, fixedRows, grid.Rows() - 1);
    // Body spans are rebuilt from scratch, shifted to model rows.
    if (hadSpans) clearSpans();
    for (const CellSpan& span : m_bodySpans)
        setSpan(span.row - fixedRows, span.col, span.rowSpan, span.colSpan);
}

void GridView::ReadFitSettings() {
    // The delegate keeps this margin on both sides of a body text; the table
    // draws its grid line inside the cell.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    // The same picture size as GridModel::SetBaseFont gives the pixmaps.
    const int picture = std::max(5, fontMetrics().height() / 2);
    m_fit.SetFonts(font(), m_header->font(), font());
    m_fit.SetRoom(
        {2 * margin + gridLine, picture + 2 * margin, m_header->TextRoom(), m_header->ArrowRoom()});
    // Remembered so MeasureDirtyColumns can spot the first arrow appearing or the last one going.
    m_arrowInHeader = HeaderShowsArrow();
    m_fit.SetArrowInHeader(m_arrowInHeader);
}

bool GridView::HeaderShowsArrow() const {
    // Only pictures in header row 0 count, and only when there are fixed rows.
    if (m_grid->FixedRows() < 1) return false;
    for (int c = 0; c < m_grid->Cols(); ++c)
        if (m_grid->CellPicture(0, c) != GridPicture::None) return true;
    return false;
}

void GridView::MarkColumnDirty(int row, int col) {
    if (col < 0 || col >= m_grid->Cols()) return;
    // Fixed rows mark the header flags, body rows the body flags; a column count change resets the
    // vector.
    std::vector<bool>& dirty = row < m_grid->FixedRows() ? m_dirtyFixed : m_dirtyBody;
    if (static_cast<int>(dirty.size()) != m_grid->Cols()) dirty.assign(m_grid->Cols(), false);
    dirty[col] = true;
}

void GridView::MeasureDirtyColumns() {
    const Grid& grid = *m_grid;
    if (static_cast<int>(m_dirtyFixed.size()) != grid.Cols())
        m_dirtyFixed.assign(grid.Cols(), false);
    if (static_cast<int>(m_dirtyBody.size()) != grid.Cols()) m_dirtyBody.assign(grid.Cols(), false);
    // The first arrow in the header, or the last one gone, changes every
    // header cell's room.
    if (HeaderShowsArrow() != m_arrowInHeader) m_dirtyFixed.assign(grid.Cols(), true);
    // Fonts and style may have changed since the last read.
    ReadFitSettings();
    m_fit.MeasureFixed(grid, TakeFlagged(m_dirtyFixed), m_fixedSpans);
    m_fit.MeasureBody(grid, TakeFlagged(m_dirtyBody), m_bodySpans);
    // Blocks are always remeasured, since any changed cell may belong to one.
    m_fit.MeasureBlocks(grid, m_fixedSpans, m_bodySpans);
}

void GridView::ApplyColumnWidths() {
    const Grid& grid = *m_grid;
    const int cols = m_model->columnCount();
    std::vector<int> widths(cols, 0);
    for (int c = 0; c < cols; ++c) {
        const int twips = grid.ColWidth(c);
        // Zero twips hides the column; otherwise the grid's width in pixels is raised to what the
        // column's texts need.
        if (twips > 0) widths[c] = std::max(TwipsToPixelsX(twips), m_fit.Need(c));
    }
    // A merged text wider than its columns widens the last one shown.
    for (const ColumnFit::Block& block : m_fit.Blocks()) {
        int total = 0;
        int last = -1;
        for (int c = block.first; c <= block.last && c < cols; ++c) {
            total += widths[c];
            if (widths[c] > 0) last = c;
        }
        // E.g. a block over columns 2 to 4 with widths 60, 0 and 50 needing 150 totals 110, so
        // column 4 becomes 90.
        if (last >= 0 && total < block.need) widths[last] += block.need - total;
    }
    for (int c = 0; c < cols; ++c) {
        if (isColumnHidden(c) != (widths[c] == 0)) setColumnHidden(c, widths[c] == 0);
        // Each resize emits sectionResized, so unchanged sizes are left alone.
        if (widths[c] > 0 && m_header->sectionSize(c) != widths[c])
            m_header->resizeSection(c, widths[c]);
    }
}

void GridView::ApplySelection(int viewCol) {
    const Grid& grid = *m_grid;
    const int fixedRows = m_model->FixedRows();
    const int rows = m_model->rowCount();
    const int cols = m_model->columnCount();
    QItemSelectionModel* selection = selectionModel();
    const int row = grid.Row();
    // With no body row as the cursor the view selects nothing.
    if (rows == 0 || cols == 0 || row < fixedRows || row - fixedRows >= rows) {
        selection->clear();
        return;
    }
    // Col and ColSel are clamped to the last column, RowSel to the body rows; the range is turned
    // into model rows.
    const int col = std::min(grid.Col(), cols - 1);
    const int rowSel = std::clamp(grid.RowSel(), fixedRows, fixedRows + rows - 1);
    const int colSel = std::min(grid.ColSel(), cols - 1);
    const QItemSelection range(
        m_model->index(std::min(row, rowSel) - fixedRows, std::min(col, colSel)),
        m_model->index(std::max(row, rowSel) - fixedRows, std::max(col, colSel)));
    QModelIndex cursor;
    if (ByRow()) {
        // The cursor is on the moving end, in the column the user left it.
        if (viewCol < 0 || viewCol >= cols)
            viewCol = currentIndex().isValid() ? currentIndex().column() : 0;
        cursor = m_model->index(rowSel - fixedRows, viewCol);
    } else {
        cursor = m_model->index(row - fixedRows, col);
    }
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (ByRow()) flags |= QItemSelectionModel::Rows;
    // The cursor is set with NoUpdate first so moving it leaves the selection to the select call;
    // by-row selections widen to whole rows.
    selection->setCurrentIndex(cursor, QItemSelectionModel::NoUpdate);
    selection->select(range, flags);
}

void GridView::ScrollToTopRow(int row) {
    const int r = row - m_model->FixedRows();
    // Grid rows convert to scroll bar values by subtracting the fixed rows, clamped to the body
    // rows.
    if (m_model->rowCount() == 0 || TopRowOfView() == row) return;
    // Per-item scrolling: the scroll bar counts rows.
    verticalScrollBar()->setValue(std::clamp(r, 0, m_model->rowCount() - 1));
}

void GridView::KnowCurrentCell() {
    if (!m_grid) return;
    // Snapshot that Sync compares against to tell a program move from a user move.
    m_knownRow = m_grid->Row();
    m_knownRowSel = m_grid->RowSel();
    m_knownCol = m_grid->Col();
}

// --- From the view ----------------------------------------------------------------

void GridView::ReadSelection() {
    // Selections the view is being given are not read back.
    if (!m_grid || m_applying) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const int row = m_model->GridRow(current.row());
    const int col = current.column();
    // The bounding box of every range and the cursor stands for the selection.
    int top = row, bottom = row, left = col, right = col;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        top = std::min(top, m_model->GridRow(range.top()));
        bottom = std::max(bottom, m_model->GridRow(range.bottom()));
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    if (ByRow()) {
        // The cursor is the moving end; the grid's Row is the other one.
        const int anchor = row == top ? bottom : top;
        WriteBack([&] { m_grid->SelectRange(anchor, 0, row, m_grid->Cols() - 1); });
    } else {
        // The selection end is the corner away from the current cell.
        const int rowSel = row == bottom ? top : bottom;
        // E.g. cursor at (5, 2) with rows 3 to 5 and columns 2 to 4 selected gives RowSel 3 and
        // ColSel 4.
        const int colSel = col == right ? left : right;
        WriteBack([&] { m_grid->SelectRange(row, col, rowSel, colSel); });
    }
    KnowCurrentCell();
    // Inside a user's event the report waits for the event's end, so that a
    // handler that moves the selection does not cut into the view's own work.
    if (m_inputDepth == 0) ReportCurrentRow();
}

void GridView::OnScrolled() {
    if (!m_grid) return;
    const int top = TopRowOfView();
    // The top row goes back in grid numbering, fixed rows included.
    WriteBack([&] { m_grid->SetTopRow(top); });
}

void GridView::OnSectionResized(int col, int /*oldSize*/, int newSize) {
    // Resizes made by the view itself are ignored.
    if (!m_grid || m_applying) return;
    // Wider at will, but never narrower than the column's texts.
    const int least = m_fit.Need(col);
    if (newSize > 0 && newSize < least) {
        m_applying = true;
        m_header->resizeSection(col, least);
        m_applying = false;
        newSize = least;
    }
    // A column dragged to zero is stored as zero twips.
    const int twips = PixelsToTwips(newSize, logicalDpiX());
    WriteBack([&] { m_grid->SetColWidth(col, twips); });
}

void GridView::OnHeaderCellClicked(int row, int col) {
    if (!m_grid) return;
    m_grid->SetMouseCell(row, col);
    // Clicks on header row 0 are header clicks; other fixed cells report their rect in screen
    // coordinates.
    if (row == 0) {
        emit HeaderClicked(col);
        return;
    }
    const QRect rect = m_header->CellRect(row, col);
    emit FixedCellClicked(row, col,
                          QRect(m_header->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
}

void GridView::OnHeaderCellDoubleClicked(int row, int col) {
    if (!m_grid) return;
    m_grid->SetMouseCell(row, col);
    emit CellDoubleClicked(row, col);
}

void GridView::ReportCurrentRow() {
    // Emits only when Row differs from the last reported one.
    if (!m_grid || m_grid->Row() == m_reportedRow) return;
    m_reportedRow = m_grid->Row();
    emit CurrentRowChanged(m_reportedRow);
}

// Auto height is the font height plus 4 pixels.
int GridView::AutoRowHeight() const { return fontMetrics().height() + 4; }

int GridView::RowHeightPixels(int row) const {
    const int twips = m_grid->RowHeight(row);
    // The kAutoRowHeight value asks for the auto height; other values are twips.
    return twips == Grid::kAutoRowHeight ? AutoRowHeight() : TwipsToPixelsY(twips);
}

int GridView::TopRowOfView() const {
    // With no rows rowAt gives -1, read as the first body row; the result is in grid rows.
    const int r = rowAt(0);
    return std::max(r, 0) + m_model->FixedRows();
}

}  // namespace quaymark
