#pragma once

#include <QRect>

namespace quaymark {

// Window places are given in twips; the screen counts logical pixels.
// twips * dpi / 1440, rounded.
int TwipsToPixels(int twips, double dpi);
// Edges are converted, not sizes, so that neighbours meet without gaps.
QRect TwipsToPixels(const QRect& twips, double dpiX, double dpiY);
// pixels * 1440 / dpi, rounded: a width the user dragged, kept in twips.
int PixelsToTwips(int pixels, double dpi);

}  // namespace quaymark
