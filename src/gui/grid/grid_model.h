#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QPixmap>

namespace quaymark {

class Grid;

// A Grid as a Qt table model. The body rows (FixedRows and below) are the
// model's rows; row 0 is the horizontal header data, and every fixed cell can
// be read with CellData for the view's header band. Texts are shown as
// Windows-1252.
//
// The shape (row and column counts, fixed rows) is read when GridReset is
// called and kept until the next call, so the model never changes under a view
// without telling it; cells are read from the grid live.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Role {
        // PictureAlignment of the cell's picture, as int.
        PictureAlignmentRole = Qt::UserRole + 1,
        // GridPicture of the cell, as int.
        PictureRole,
    };

    explicit GridModel(const Grid* grid, QObject* parent = nullptr);

    // nullptr when the grid has gone; the model is then empty.
    void SetGrid(const Grid* grid);
    // Bold and underlined cells are shown in this font with those styles.
    void SetBaseFont(const QFont& font);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The data of any grid cell by grid row, fixed cells included.
    QVariant CellData(int row, int col, int role) const;

    int FixedRows() const { return m_fixedRows; }
    int GridRow(int modelRow) const { return modelRow + m_fixedRows; }
    int ModelRow(int gridRow) const { return gridRow - m_fixedRows; }

    // The grid changed wholesale: rows, columns or fixed rows.
    void GridReset();
    // Every cell may have changed, the shape did not (a sort).
    void ContentChanged();
    // One cell of the grid changed.
    void CellChanged(int row, int col);

  private:
    const Grid* m_grid;
    int m_rows = 0;  // body rows
    int m_cols = 0;
    int m_fixedRows = 0;
    QFont m_font;
    QPixmap m_ascending;
    QPixmap m_descending;
    QPixmap m_groupEmpty, m_groupFolded, m_groupUnfolded;
};

}  // namespace quaymark
