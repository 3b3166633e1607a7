#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

#include "grid/grid.h"

class QPainter;

namespace quaymark {

// The two arrow pictures of a sorted column: a small filled triangle pointing
// up for ascending and down for descending, centred in box. None draws nothing.
void PaintSortArrow(QPainter& painter, const QRectF& box, GridPicture arrow, const QColor& color);

// The same arrow as a square picture of side size, for item views.
QPixmap SortArrowPixmap(GridPicture arrow, int size, const QColor& color);

}  // namespace quaymark
