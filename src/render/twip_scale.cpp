#include "render/twip_scale.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cmath>

namespace quaymark {

namespace {

constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;

}  // namespace

TwipScale ScaleOfPagedDevice(const QPagedPaintDevice& device) {
    // Millimetres, not points: Qt keeps paper sizes in whole points, and A4
    // would lose a few twips.
    const QRectF paintMillimetres = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return {device.logicalDpiX() / kTwipsPerInch,
            QSizeF(std::round(paintMillimetres.width() * kTwipsPerMillimetre),
                   std::round(paintMillimetres.height() * kTwipsPerMillimetre))};
}

TwipScale ScaleOfPicture(const QPaintDevice& picture, QSizeF pageTwips) {
    const double pixelsPerTwip = pageTwips.width() > 0 ? picture.width() / pageTwips.width() : 1.0;
    return {pixelsPerTwip, pageTwips};
}

}  // namespace quaymark
