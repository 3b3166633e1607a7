#include "gui/grid/grid_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "grid/merged_spans.h"
#include "gui/grid/fixed_rows_header.h"
#include "gui/grid/grid_item_delegate.h"
#include "gui/grid/grid_model.h"

namespace quaymark {

template <typename Change>
void GridView::WriteBack(Change change) {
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
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    m_model->SetBaseFont(font());

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GridView::ReadSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GridView::ReadSelection);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::OnScrolled);
    connect(m_header, &QHeaderView::sectionResized, this, &GridView::OnSectionResized);
    connect(m_header, &FixedRowsHeader::CellClicked, this, &GridView::OnHeaderCellClicked);
    connect(m_header, &FixedRowsHeader::CellDoubleClicked, this,
            &GridView::OnHeaderCellDoubleClicked);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        emit CellClicked(m_model->GridRow(index.row()), index.column());
    });

    m_knownRow = grid.Row();
    m_knownCol = grid.Col();
    m_reportedRow = grid.Row();
    grid.SetObserver(this);
    m_pending = kLayout;
    Sync();
}

GridView::~GridView() {
    if (m_grid) m_grid->SetObserver(nullptr);
}

void GridView::Sync() {
    m_syncScheduled = false;
    if (!m_grid || m_pending == 0) return;
    const unsigned pending = std::exchange(m_pending, 0u);
    // The grid's TopRow is where the user left the view unless the program
    // set it; a reset must not lose it. A current cell that the program moved
    // is then scrolled into view.
    const int wantedTop = m_grid->TopRow();
    const bool currentMoved = m_grid->Row() != m_knownRow || m_grid->Col() != m_knownCol;

    const bool autoScrolls = hasAutoScroll();
    setAutoScroll(false);
    m_applying = true;
    if (pending & kLayout) {
        ApplyLayout();
    } else {
        if (pending & kContent) {
            m_model->ContentChanged();
            m_header->viewport()->update();
        }
        if (pending & (kContent | kSpans)) ApplySpans();
    }
    ApplySelection();
    m_applying = false;
    setAutoScroll(autoScrolls);

    ScrollToTopRow(wantedTop);
    if (currentMoved && currentIndex().isValid()) scrollTo(currentIndex());
    m_knownRow = m_grid->Row();
    m_knownCol = m_grid->Col();
    if (m_grid->Redraw() && !updatesEnabled()) setUpdatesEnabled(true);
    ReportCurrentRow();
}

bool GridView::RowIsVisible(int row) {
    Sync();
    const int fixedRows = m_model->FixedRows();
    if (row < 0 || row >= fixedRows + m_model->rowCount()) return false;
    if (row < fixedRows) return !m_header->isHidden();
    const int r = row - fixedRows;
    if (isRowHidden(r)) return false;
    const int top = rowViewportPosition(r);
    return top >= 0 && top + rowHeight(r) <= viewport()->height();
}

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

int GridView::TwipsToPixelsX(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }

int GridView::TwipsToPixelsY(int twips) const { return qRound(twips * logicalDpiY() / 1440.0); }

void GridView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_model->SetBaseFont(font());
        m_pending |= kLayout;
        ScheduleSync();
    }
    QTableView::changeEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (m_grid) {
        m_grid->SetMouseCell(index.isValid() ? m_model->GridRow(index.row()) : -1,
                             index.isValid() ? index.column() : -1);
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? m_model->GridRow(index.row()) : -1;
    const int col = index.isValid() ? index.column() : -1;
    if (m_grid) m_grid->SetMouseCell(row, col);
    emit CellDoubleClicked(row, col);
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::GridChanged(GridChange change, int row, int col) {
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
            if (m_pending & (kLayout | kContent)) return;  // the coming sync covers it
            m_model->CellChanged(row, col);
            if (row < m_model->FixedRows()) m_header->viewport()->update();
            if (!m_grid->MergeRow(row) && !m_grid->MergeCol(col)) return;
            m_pending |= kSpans;
            break;
    }
    ScheduleSync();
}

void GridView::GridDestroyed() {
    m_grid = nullptr;
    m_pending = 0;
    m_model->SetGrid(nullptr);
    m_header->SetBand(m_model, {}, {});
    setUpdatesEnabled(true);
}

void GridView::ScheduleSync() {
    if (m_syncScheduled) return;
    m_syncScheduled = true;
    QMetaObject::invokeMethod(this, &GridView::Sync, Qt::QueuedConnection);
}

void GridView::ApplyLayout() {
    m_model->GridReset();
    const Grid& grid = *m_grid;
    const int fixedRows = m_model->FixedRows();

    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int width = grid.ColWidth(c);
        setColumnHidden(c, width == 0);
        if (width > 0) m_header->resizeSection(c, TwipsToPixelsX(width));
    }

    // Rows share one height unless the program set some apart; a change of the
    // shared height touches every section, so it is made only when needed.
    QHeaderView* rows = verticalHeader();
    const int shared = grid.Rows() > fixedRows ? RowHeightPixels(fixedRows) : AutoRowHeight();
    if (rows->defaultSectionSize() != shared) rows->setDefaultSectionSize(shared);
    const int sharedTwips = grid.RowHeight(fixedRows);
    for (int r = fixedRows + 1; r < grid.Rows(); ++r) {
        if (grid.RowHeight(r) != sharedTwips)
            rows->resizeSection(r - fixedRows, RowHeightPixels(r));
    }

    m_header->setVisible(fixedRows > 0);
    setSelectionBehavior(grid.Selection() == quaymark::SelectionMode::ByRow
                             ? QAbstractItemView::SelectRows
                             : QAbstractItemView::SelectItems);
    ApplySpans();
    executeDelayedItemsLayout();
    updateGeometries();
}

void GridView::ApplySpans() {
    const Grid& grid = *m_grid;
    const int fixedRows = m_model->FixedRows();
    std::vector<int> bandHeights;
    for (int r = 0; r < fixedRows; ++r) bandHeights.push_back(RowHeightPixels(r));
    m_header->SetBand(m_model, std::move(bandHeights), MergedSpans(grid, 0, fixedRows - 1));

    clearSpans();
    for (const CellSpan& span : MergedSpans(grid, fixedRows, grid.Rows() - 1))
        setSpan(span.row - fixedRows, span.col, span.rowSpan, span.colSpan);
}

void GridView::ApplySelection() {
    const Grid& grid = *m_grid;
    const int fixedRows = m_model->FixedRows();
    const int rows = m_model->rowCount();
    const int cols = m_model->columnCount();
    QItemSelectionModel* selection = selectionModel();
    const int row = grid.Row();
    if (rows == 0 || cols == 0 || row < fixedRows || row - fixedRows >= rows) {
        selection->clear();
        return;
    }
    const int col = std::min(grid.Col(), cols - 1);
    const int rowSel = std::clamp(grid.RowSel(), fixedRows, fixedRows + rows - 1);
    const int colSel = std::min(grid.ColSel(), cols - 1);
    const QItemSelection range(
        m_model->index(std::min(row, rowSel) - fixedRows, std::min(col, colSel)),
        m_model->index(std::max(row, rowSel) - fixedRows, std::max(col, colSel)));
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (grid.Selection() == quaymark::SelectionMode::ByRow) flags |= QItemSelectionModel::Rows;
    selection->setCurrentIndex(m_model->index(row - fixedRows, col), QItemSelectionModel::NoUpdate);
    selection->select(range, flags);
}

void GridView::ScrollToTopRow(int row) {
    const int r = row - m_model->FixedRows();
    if (m_model->rowCount() == 0 || TopRowOfView() == row) return;
    // Per-item scrolling: the scroll bar counts rows.
    verticalScrollBar()->setValue(std::clamp(r, 0, m_model->rowCount() - 1));
}

void GridView::ReadSelection() {
    if (!m_grid || m_applying) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const int row = m_model->GridRow(current.row());
    const int col = current.column();
    int top = row, bottom = row, left = col, right = col;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        top = std::min(top, m_model->GridRow(range.top()));
        bottom = std::max(bottom, m_model->GridRow(range.bottom()));
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    // The selection end is the corner away from the current cell.
    const int rowSel = row == bottom ? top : bottom;
    const int colSel = col == right ? left : right;
    WriteBack([&] { m_grid->SelectRange(row, col, rowSel, colSel); });
    m_knownRow = row;
    m_knownCol = col;
    ReportCurrentRow();
}

void GridView::OnScrolled() {
    if (!m_grid) return;
    const int top = TopRowOfView();
    WriteBack([&] { m_grid->SetTopRow(top); });
}

void GridView::OnSectionResized(int col, int /*oldSize*/, int newSize) {
    if (!m_grid || m_applying) return;
    const int twips = qRound(newSize * 1440.0 / logicalDpiX());
    WriteBack([&] { m_grid->SetColWidth(col, twips); });
}

void GridView::OnHeaderCellClicked(int row, int col) {
    if (!m_grid) return;
    m_grid->SetMouseCell(row, col);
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
    if (!m_grid || m_grid->Row() == m_reportedRow) return;
    m_reportedRow = m_grid->Row();
    emit CurrentRowChanged(m_reportedRow);
}

int GridView::AutoRowHeight() const { return fontMetrics().height() + 4; }

int GridView::RowHeightPixels(int row) const {
    const int twips = m_grid->RowHeight(row);
    return twips == Grid::kAutoRowHeight ? AutoRowHeight() : TwipsToPixelsY(twips);
}

int GridView::TopRowOfView() const {
    const int r = rowAt(0);
    return std::max(r, 0) + m_model->FixedRows();
}

}  // namespace quaymark
