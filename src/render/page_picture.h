#pragma once

#include <QImage>
#include <QSizeF>

namespace quaymark {

// A white screen picture of a page of pageTwips at zoom (1 = the paper's own
// size on a screen of screenDpi). The picture carries that resolution, so a
// font of N points on it is as large as on the screen.
QImage NewPagePicture(QSizeF pageTwips, double zoom, double screenDpi = 96);

}  // namespace quaymark
