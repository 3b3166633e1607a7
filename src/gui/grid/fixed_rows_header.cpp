/*
 * Paints a band of stacked fixed grid rows inside a horizontal QHeaderView. Column positions and
 * widths come from the header sections, and row heights come from SetBand. Painting and cell
 * rectangles use RowTop and BlockRect, so a merged block covers its whole set of sections and
 * rows. A left press on a section edge goes to the base class to resize the column. A press and
 * release on the same band cell emits CellClicked, and a double click emits CellDoubleClicked.
 * Nothing is painted until SetBand has given a model.
 */
#include "gui/grid/fixed_rows_header.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>
#include <numeric>

#include "gui/grid/grid_model.h"
#include "gui/grid/sort_arrow.h"

namespace quaymark {

namespace {

constexpr int kTextMargin = 3;

}  // namespace

FixedRowsHeader::FixedRowsHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Section clicks stay off because clicks are reported per band cell by the mouse overrides
    // instead.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setStretchLastSection(false);
    setMinimumSectionSize(4);
    // Interactive mode keeps the column resizing that mousePressEvent hands to the base class at
    // section edges.
    setSectionResizeMode(QHeaderView::Interactive);
}

void FixedRowsHeader::SetBand(const GridModel* model, std::vector<int> rowHeights,
                              std::vector<CellSpan> spans) {
    m_model = model;
    m_rowHeights = std::move(rowHeights);
    m_spans = std::move(spans);
    // The band height changes sizeHint, so the layout is asked to take the new geometry.
    updateGeometry();
    viewport()->update();
}

int FixedRowsHeader::BandRowAt(int y) const {
    int top = 0;
    for (int r = 0; r < BandRows(); ++r) {
        // Rows are laid from y 0 downward. Heights 20 and 18 give row 0 for y 0..19, row 1 for
        // 20..37, and -1 from 38 on.
        if (y >= top && y < top + m_rowHeights[r]) return r;
        top += m_rowHeights[r];
    }
    return -1;
}

QRect FixedRowsHeader::CellRect(int row, int col) const {
    if (row < 0 || row >= BandRows() || col < 0 || col >= count()) return {};
    if (const int s = SpanAt(row, col); s >= 0) {
        const CellSpan& span = m_spans[s];
        return BlockRect(span.row, span.col, span.rowSpan, span.colSpan);
    }
    return BlockRect(row, col, 1, 1);
}

QSize FixedRowsHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // The header is as tall as all band rows together.
    size.setHeight(BandHeight());
    return size;
}

// A margin on each side plus one pixel of border: 2 * 3 + 1 = 7.
int FixedRowsHeader::TextRoom() const { return 2 * kTextMargin + 1; }

int FixedRowsHeader::ArrowRoom() const { return ArrowSide() + kTextMargin; }

// Half the font height, but at least 5. A 14-pixel font gives 7, so ArrowRoom is 7 + 3 = 10.
int FixedRowsHeader::ArrowSide() const { return std::max(5, fontMetrics().height() / 2); }

int FixedRowsHeader::RowTop(int row) const {
    // row may be at most BandRows(); BandRows() itself gives the band's bottom.
    return std::accumulate(m_rowHeights.begin(), m_rowHeights.begin() + row, 0);
}

int FixedRowsHeader::BandHeight() const {
    return std::accumulate(m_rowHeights.begin(), m_rowHeights.end(), 0);
}

int FixedRowsHeader::SpanAt(int row, int col) const {
    // Linear scan in which the first covering span wins, so overlapping spans resolve to the
    // earlier one.
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        const CellSpan& span = m_spans[i];
        if (row >= span.row && row < span.row + span.rowSpan && col >= span.col &&
            col < span.col + span.colSpan)
            return static_cast<int>(i);
    }
    return -1;
}

QRect FixedRowsHeader::BlockRect(int row, int col, int rowSpan, int colSpan) const {
    // A block reaching past the last section is cut at it. lastCol is inclusive, so the right edge
    // is its position plus its size.
    const int lastCol = std::min(col + colSpan, count()) - 1;
    const int left = sectionViewportPosition(col);
    const int right = sectionViewportPosition(lastCol) + sectionSize(lastCol);
    const int top = RowTop(row);
    // Rows are cut at the band bottom the same way. For example, a 3-row span starting at row 1 in
    // a 2-row band ends at the band height.
    const int bottom = RowTop(std::min(row + rowSpan, BandRows()));
    return QRect(left, top, right - left, bottom - top);
}

bool FixedRowsHeader::OnResizeHandle(int x) const {
    const int visual = visualIndexAt(x);
    if (visual < 0) return false;
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int section = logicalIndex(visual);
    const int left = sectionViewportPosition(section);
    int owner = -1;  // the section whose right edge is under x
    // Within grip pixels of a section's right edge, that section owns the edge. Within grip pixels
    // of its left edge, the nearest visible section to the left owns it, because that edge is the
    // neighbour's right edge.
    if (x > left + sectionSize(section) - grip) {
        owner = section;
    } else if (x < left + grip) {
        for (int v = visual - 1; v >= 0 && owner < 0; --v)
            if (!isSectionHidden(logicalIndex(v))) owner = logicalIndex(v);
    }
    // Only an Interactive owner counts, so columns in other resize modes never start a resize from
    // here.
    return owner >= 0 && sectionResizeMode(owner) == QHeaderView::Interactive;
}

void FixedRowsHeader::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    if (!m_model || count() == 0 || BandRows() == 0) return;
    const QRect dirty = event->rect();
    int firstVisual = visualIndexAt(dirty.left());
    int lastVisual = visualIndexAt(dirty.right());
    // visualIndexAt gives -1 beyond the sections. A dirty area starting left of them begins at the
    // first section, and one ending past them ends at the last.
    if (firstVisual < 0) firstVisual = 0;
    if (lastVisual < 0) lastVisual = count() - 1;

    // A merged block is visited from every cell it covers. This flag draws it once per paint,
    // always with the data and rectangle of its top-left cell.
    std::vector<bool> spanPainted(m_spans.size(), false);
    for (int r = 0; r < BandRows(); ++r) {
        for (int v = firstVisual; v <= lastVisual; ++v) {
            const int c = logicalIndex(v);
            if (isSectionHidden(c)) continue;
            const int s = SpanAt(r, c);
            if (s < 0) {
                PaintCell(painter, r, c, BlockRect(r, c, 1, 1));
            } else if (!spanPainted[s]) {
                spanPainted[s] = true;
                const CellSpan& span = m_spans[s];
                PaintCell(painter, span.row, span.col,
                          BlockRect(span.row, span.col, span.rowSpan, span.colSpan));
            }
        }
    }
}

void FixedRowsHeader::PaintCell(QPainter& painter, int row, int col, const QRect& rect) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = col;
    // Every cell is drawn as a middle section, so the style gives no cell the look of an end
    // section.
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);

    const QVariant back = m_model->CellData(row, col, Qt::BackgroundRole);
    // The fill stops one pixel short on the right and bottom so the section's border line stays
    // visible.
    if (back.isValid()) painter.fillRect(rect.adjusted(0, 0, -1, -1), back.value<QColor>());

    const QColor ink = option.palette.color(QPalette::ButtonText);
    QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const auto picture = GridPicture(m_model->CellData(row, col, GridModel::PictureRole).toInt());
    if (picture != GridPicture::None) {
        const int side = ArrowSide();
        const bool right = m_model->CellData(row, col, GridModel::PictureAlignmentRole).toInt() ==
                           int(PictureAlignment::Right);
        // The arrow box is a square of ArrowSide, centred vertically at the right or left end of
        // the text room. The text room is then cut back to the far side of the box plus a margin.
        const QRect box(right ? textRect.right() - side + 1 : textRect.left(),
                        rect.center().y() - side / 2, side, side);
        PaintSortArrow(painter, box, picture, ink);
        if (right)
            textRect.setRight(box.left() - kTextMargin);
        else
            textRect.setLeft(box.right() + kTextMargin);
    }

    const QString text = m_model->CellData(row, col, Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    const QVariant cellFont = m_model->CellData(row, col, Qt::FontRole);
    const QFont font = cellFont.isValid() ? cellFont.value<QFont>() : this->font();
    // Never elided: the view makes the columns wide enough. Clipped to the
    // text's room so that it never runs over the arrow.
    painter.save();
    // The clip is kept inside the cell even when the margins leave no text room.
    painter.setClipRect(textRect.intersected(rect));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(textRect, m_model->CellData(row, col, Qt::TextAlignmentRole).toInt(), text);
    painter.restore();
}

void FixedRowsHeader::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && OnResizeHandle(pos.x())) {
        // m_resizing records that the base class took the press, so the matching release goes
        // there too.
        m_resizing = true;
        QHeaderView::mousePressEvent(event);
        return;
    }
    // The pressed cell is kept so that the release emits a click only on the same cell.
    m_pressRow = BandRowAt(pos.y());
    m_pressCol = logicalIndexAt(pos.x());
    event->accept();
}

void FixedRowsHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (m_resizing) {
        m_resizing = false;
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int row = BandRowAt(pos.y());
    const int col = logicalIndexAt(pos.x());
    const bool sameCell = row == m_pressRow && col == m_pressCol;
    // Cleared on every release, so a later release without its own press never matches.
    m_pressRow = m_pressCol = -1;
    if (event->button() == Qt::LeftButton && sameCell && row >= 0 && col >= 0)
        emit CellClicked(row, col);
    event->accept();
}

void FixedRowsHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // An edge double click goes to the base class and emits no cell signal.
    if (OnResizeHandle(pos.x())) {
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    const int row = BandRowAt(pos.y());
    const int col = logicalIndexAt(pos.x());
    if (row >= 0 && col >= 0) emit CellDoubleClicked(row, col);
    event->accept();
}

}  // namespace quaymark
