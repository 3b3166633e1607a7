#pragma once

#include <QSizeF>

class QPaintDevice;
class QPagedPaintDevice;

namespace quaymark {

inline constexpr double kTwipsPerInch = 1440;

// How page twips land on a device: device pixels per twip, and the drawable
// page in twips.
struct TwipScale {
    double pixelsPerTwip = 1;
    QSizeF drawableTwips;
};

// A printer or PDF page: twips at the device's resolution over the paper less
// the margins of its page layout, in whole twips.
TwipScale ScaleOfPagedDevice(const QPagedPaintDevice& device);

// A picture showing the whole page of pageTwips, whatever its zoom.
TwipScale ScaleOfPicture(const QPaintDevice& picture, QSizeF pageTwips);

}  // namespace quaymark
