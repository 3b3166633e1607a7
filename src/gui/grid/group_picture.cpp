/*
 * Draws a group row's state picture into a transparent square pixmap with an antialiased pen in
 * the given colour. Only the picture kind picks the strokes, and the kinds that are not group
 * states leave the pixmap blank.
 */
#include "gui/grid/group_picture.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace quaymark {

QPixmap GroupPicturePixmap(GridPicture picture, int size, const QColor& color) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The pen is an eighth of the side wide, but at least one pixel: a 16-pixel picture gets a
    // 2-pixel stroke, and an 8-pixel one gets 1.
    QPen pen(color, std::max<qreal>(1, s / 8));
    painter.setPen(pen);
    switch (picture) {
        case GridPicture::GroupEmpty:
            // The check mark is three points given as fractions of the side, so it scales with
            // size.
            painter.drawPolyline(QPolygonF({QPointF(s * 0.15, s * 0.55), QPointF(s * 0.4, s * 0.8),
                                            QPointF(s * 0.85, s * 0.2)}));
            break;
        case GridPicture::GroupFolded:
        case GridPicture::GroupUnfolded:
            painter.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
            painter.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.7, s * 0.5));
            if (picture == GridPicture::GroupFolded)
                painter.drawLine(QPointF(s * 0.5, s * 0.3), QPointF(s * 0.5, s * 0.7));
            break;
        // These kinds return the transparent pixmap unchanged; the sort arrows have their own
        // painter.
        case GridPicture::None:
        case GridPicture::SortAscending:
        case GridPicture::SortDescending:
            break;
    }
    return pixmap;
}

}  // namespace quaymark
