/*
 * Converts between twips (1440 per inch) and pixels at a given dpi, rounding to the nearest whole
 * value.
 */
#include "gui/common/twips.h"

#include <cmath>

namespace quaymark {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

int TwipsToPixels(int twips, double dpi) {
    // 2790 twips at 96 dpi is 2790 * 96 / 1440 = 186 pixels.
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

QRect TwipsToPixels(const QRect& twips, double dpiX, double dpiY) {
    const int left = TwipsToPixels(twips.left(), dpiX);
    const int top = TwipsToPixels(twips.top(), dpiY);
    const int right = TwipsToPixels(twips.left() + twips.width(), dpiX);
    const int bottom = TwipsToPixels(twips.top() + twips.height(), dpiY);
    return QRect(left, top, right - left, bottom - top);
}

int PixelsToTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

}  // namespace quaymark
