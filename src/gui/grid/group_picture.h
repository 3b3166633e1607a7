#pragma once

#include <QColor>
#include <QPixmap>

#include "grid/grid.h"

namespace quaymark {

// The state pictures of a row that heads a group of rows, as square pictures
// of side size: a small check mark when nothing is under it, a boxed "+"
// when its rows are folded away and a boxed "-" when they show.
QPixmap GroupPicturePixmap(GridPicture picture, int size, const QColor& color);

}  // namespace quaymark
