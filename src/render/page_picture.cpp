/*
 * Creates the white raster a page preview is painted on, sized and tagged for the screen's
 * resolution.
 */
#include "render/page_picture.h"

#include <algorithm>
#include <cmath>

#include "render/twip_scale.h"

namespace quaymark {

namespace {

constexpr double kInchesPerMeter = 1 / 0.0254;

// At 96 dpi and zoom 1, an A4 width of 11906 twips is 793.7 pixels, rounded to 794; the result is
// never below 1.
int Pixels(double twips, double zoom, double dpi) {
    return std::max(1, int(std::lround(twips / kTwipsPerInch * dpi * zoom)));
}

}  // namespace

QImage NewPagePicture(QSizeF pageTwips, double zoom, double screenDpi) {
    QImage picture(Pixels(pageTwips.width(), zoom, screenDpi),
                   Pixels(pageTwips.height(), zoom, screenDpi), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(screenDpi * kInchesPerMeter));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace quaymark
