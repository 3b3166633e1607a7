/*
 * Adapts a Grid to a Qt table model whose rows are the grid's body rows. GridReset copies the
 * grid's shape (fixed rows, body rows, columns) into cached counts inside a model reset. data and
 * headerData shift model rows to grid rows and pass them to CellData, which reads the grid live
 * for each role. SetBaseFont draws the sort and group pictures once, sized from the font, so
 * DecorationRole only hands back cached pixmaps. ContentChanged and CellChanged turn grid changes
 * into dataChanged or headerDataChanged signals measured against the cached shape.
 */
#include "gui/grid/grid_model.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "grid/grid.h"
#include "gui/common/code_page_text.h"
#include "gui/grid/group_picture.h"
#include "gui/grid/sort_arrow.h"
#include "render/qt_color.h"

namespace quaymark {

namespace {

// Explicit alignments map straight to Qt flags; General decides per cell, putting text that
// GridNumber accepts on the right and any other text on the left.
Qt::Alignment HorizontalAlignment(Alignment alignment, std::string_view text) {
    switch (alignment) {
        case Alignment::Left:
            return Qt::AlignLeft;
        case Alignment::Centre:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::General:
            break;
    }
    return GridNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

GridModel::GridModel(const Grid* grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid) {
    // The default font gives the pixmaps a size until the view passes its own font.
    SetBaseFont(QFont());
    GridReset();
}

void GridModel::SetGrid(const Grid* grid) {
    m_grid = grid;
    GridReset();
}

void GridModel::SetBaseFont(const QFont& font) {
    m_font = font;
    // Pictures are half the line height but never under 5 pixels; e.g. a font 15 pixels high gives
    // 7 by integer division, one 8 high gives 5.
    const int size = std::max(5, QFontMetrics(font).height() / 2);
    // The pixmaps are painted in the palette's text colour now and are only redrawn when
    // SetBaseFont runs again.
    const QColor color = QGuiApplication::palette().color(QPalette::Text);
    m_ascending = SortArrowPixmap(GridPicture::SortAscending, size, color);
    m_descending = SortArrowPixmap(GridPicture::SortDescending, size, color);
    m_groupEmpty = GroupPicturePixmap(GridPicture::GroupEmpty, size, color);
    m_groupFolded = GroupPicturePixmap(GridPicture::GroupFolded, size, color);
    m_groupUnfolded = GroupPicturePixmap(GridPicture::GroupUnfolded, size, color);
}

// Only body rows count; a valid parent asks for children, which this flat table never has.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects indexes outside the cached shape; GridRow then shifts past the fixed
    // rows, e.g. with 2 fixed rows model row 0 is grid row 2.
    if (!index.isValid() || !checkIndex(index)) return {};
    return CellData(GridRow(index.row()), index.column(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal header has data, and only when a fixed row exists; grid row 0 supplies
    // every section.
    if (orientation != Qt::Horizontal || m_fixedRows < 1 || section < 0 || section >= m_cols)
        return {};
    return CellData(0, section, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index)) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // Fixed columns are enabled but cannot be selected.
    if (!m_grid || index.column() >= m_grid->FixedCols()) flags |= Qt::ItemIsSelectable;
    return flags;
}

QVariant GridModel::CellData(int row, int col, int role) const {
    // Bounds are checked against the grid's live shape, not the cached counts, so fixed rows are
    // served as well as body rows.
    if (!m_grid || row < 0 || row >= m_grid->Rows() || col < 0 || col >= m_grid->Cols()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return FromCodePage(m_grid->TextView(row, col));
        case Qt::TextAlignmentRole: {
            // Header rows take the fixed alignment, body rows the column's; text is always centred
            // vertically.
            const Alignment alignment =
                row < m_grid->FixedRows() ? m_grid->FixedAlignment(col) : m_grid->ColAlignment(col);
            const Qt::Alignment horizontal =
                HorizontalAlignment(alignment, m_grid->TextView(row, col));
            return int(horizontal | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole:
            // A colour set on the cell wins over the fixed-column default below.
            if (const auto bgr = m_grid->CellBackColor(row, col)) return ToQColor(*bgr);
            // Fixed columns of body rows look like the header; the header band
            // paints its own background.
            if (col < m_grid->FixedCols() && row >= m_grid->FixedRows())
                return QGuiApplication::palette().color(QPalette::Button);
            return {};
        case Qt::FontRole: {
            const bool bold = m_grid->CellFontBold(row, col);
            const bool underline = m_grid->CellFontUnderline(row, col);
            // With neither style the role stays empty and the view uses its own font; otherwise a
            // copy of the base font gets both flags.
            if (!bold && !underline) return {};
            QFont font = m_font;
            font.setBold(bold);
            font.setUnderline(underline);
            return font;
        }
        case Qt::DecorationRole:
            switch (m_grid->CellPicture(row, col)) {
                case GridPicture::SortAscending:
                    return m_ascending;
                case GridPicture::SortDescending:
                    return m_descending;
                case GridPicture::GroupEmpty:
                    return m_groupEmpty;
                case GridPicture::GroupFolded:
                    return m_groupFolded;
                case GridPicture::GroupUnfolded:
                    return m_groupUnfolded;
                case GridPicture::None:
                    break;
            }
            return {};
        // The raw enum values, for code that places or draws the picture itself.
        case PictureRole:
            return int(m_grid->CellPicture(row, col));
        case PictureAlignmentRole:
            return int(m_grid->CellPictureAlignment(row, col));
        default:
            return {};
    }
}

void GridModel::GridReset() {
    // Counts change only between begin and endResetModel, so a view never sees a shape its signals
    // did not announce; e.g. 10 grid rows with 1 fixed gives 9 body rows.
    beginResetModel();
    m_fixedRows = m_grid ? m_grid->FixedRows() : 0;
    m_rows = m_grid ? m_grid->Rows() - m_fixedRows : 0;
    m_cols = m_grid ? m_grid->Cols() : 0;
    endResetModel();
}

void GridModel::ContentChanged() {
    // The header is refreshed too, since its cells are read live like the body.
    if (m_rows > 0 && m_cols > 0) emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
    if (m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

// row is a grid row. Row 0 refreshes its header section when fixed rows exist; other fixed rows
// signal nothing here. Body rows are shifted, e.g. with 2 fixed rows grid row 5 is model row 3,
// and rows past the cached count are ignored.
void GridModel::CellChanged(int row, int col) {
    if (col < 0 || col >= m_cols) return;
    if (row == 0 && m_fixedRows > 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else if (row >= m_fixedRows && row - m_fixedRows < m_rows) {
        const QModelIndex cell = index(row - m_fixedRows, col);
        emit dataChanged(cell, cell);
    }
}

}  // namespace quaymark
