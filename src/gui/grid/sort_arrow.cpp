/*
 * Paints a filled triangle for a sort direction, either onto any painter within a box or into a
 * new transparent square pixmap. SortArrowPixmap reuses the same painting on the pixmap's full
 * square.
 */
#include "gui/grid/sort_arrow.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace quaymark {

void PaintSortArrow(QPainter& painter, const QRectF& box, GridPicture arrow, const QColor& color) {
    if (arrow == GridPicture::None || box.isEmpty()) return;
    // The triangle fits the shorter side of box. In a 20x10 box, side is 10, so the triangle is 10
    // wide and 6 high, centred in the box.
    const qreal side = std::min(box.width(), box.height());
    const qreal half = side / 2;
    const qreal height = side * 0.6;
    const QPointF centre = box.center();
    const qreal top = centre.y() - height / 2;
    const qreal bottom = centre.y() + height / 2;
    QPolygonF triangle;
    // Any picture other than SortAscending (None has returned above) gets the downward triangle.
    if (arrow == GridPicture::SortAscending) {
        triangle << QPointF(centre.x(), top) << QPointF(centre.x() + half, bottom)
                 << QPointF(centre.x() - half, bottom);
    } else {
        triangle << QPointF(centre.x() - half, top) << QPointF(centre.x() + half, top)
                 << QPointF(centre.x(), bottom);
    }
    // Saving and restoring leaves the caller's pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(triangle);
    painter.restore();
}

QPixmap SortArrowPixmap(GridPicture arrow, int size, const QColor& color) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintSortArrow(painter, QRectF(0, 0, size, size), arrow, color);
    return pixmap;
}

}  // namespace quaymark
