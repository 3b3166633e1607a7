#pragma once

#include <QHeaderView>
#include <vector>

#include "grid/merged_spans.h"

namespace quaymark {

class GridModel;

// The horizontal header of a grid view: it shows all fixed rows of the grid
// stacked (the header row, then rows such as a filter row), so they stay in
// view while the body scrolls and follow it sideways. Merged blocks, cell
// colours, fonts and the sort arrows are painted here. Clicks on a cell are
// reported with its grid row; presses on a section edge still resize columns.
class FixedRowsHeader : public QHeaderView {
    Q_OBJECT

  public:
    explicit FixedRowsHeader(QWidget* parent = nullptr);

    // The grid rows to show (0 to rowHeights.size() - 1), their heights in
    // pixels and their merged blocks.
    void SetBand(const GridModel* model, std::vector<int> rowHeights, std::vector<CellSpan> spans);
    int BandRows() const { return static_cast<int>(m_rowHeights.size()); }

    // The band row at a viewport y, or -1.
    int BandRowAt(int y) const;
    // A cell's rectangle in viewport coordinates; a merged cell gives its block.
    QRect CellRect(int row, int col) const;

    // Pixels a cell adds to its text's width: margins and border, and the
    // more a sort arrow takes.
    int TextRoom() const;
    int ArrowRoom() const;

    QSize sizeHint() const override;

  signals:
    void CellClicked(int row, int col);
    void CellDoubleClicked(int row, int col);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int ArrowSide() const;
    int RowTop(int row) const;
    int BandHeight() const;
    // Index into m_spans of the block covering a cell, or -1.
    int SpanAt(int row, int col) const;
    QRect BlockRect(int row, int col, int rowSpan, int colSpan) const;
    bool OnResizeHandle(int x) const;
    void PaintCell(QPainter& painter, int row, int col, const QRect& rect) const;

    const GridModel* m_model = nullptr;
    std::vector<int> m_rowHeights;
    std::vector<CellSpan> m_spans;
    bool m_resizing = false;
    int m_pressRow = -1;
    int m_pressCol = -1;
};

}  // namespace quaymark
