#include "gui/preview/page_fit.h"

#include <algorithm>

namespace quaymark {

namespace {

// The finer steps of the program's bars: a twenty-fourth across, an eighth
// down the page.
constexpr int kHorizontalSteps = 24;
constexpr int kVerticalSteps = 8;

// Along one direction: the centred edge and the bar.
int FitAlong(int base, int picture, int steps, ScrollSpan& bar) {
    const int overflow = picture + 2 * kPageBorderPixels - base;
    if (overflow <= 0) {
        bar = {};
        return (base - picture) / 2;
    }
    bar.enabled = true;
    bar.maximum = overflow;
    bar.value = overflow / 2;
    bar.singleStep = std::max(1, overflow / steps);
    bar.pageStep = std::max(1, base);
    return PictureOffset(bar.value);
}

}  // namespace

PageFit FitPage(QSize base, QSize picture) {
    PageFit fit;
    fit.pictureTopLeft.setX(
        FitAlong(base.width(), picture.width(), kHorizontalSteps, fit.horizontal));
    fit.pictureTopLeft.setY(
        FitAlong(base.height(), picture.height(), kVerticalSteps, fit.vertical));
    return fit;
}

double FitZoom(QSize base, QSizeF sheetAtOne, bool wholePage) {
    if (sheetAtOne.width() <= 0 || sheetAtOne.height() <= 0) return 1;
    const double across = (base.width() - 2 * kPageBorderPixels) / sheetAtOne.width();
    if (!wholePage) return across;
    return std::min(across, (base.height() - 2 * kPageBorderPixels) / sheetAtOne.height());
}

}  // namespace quaymark
