#include "render/page_layouts.h"

#include <QPageSize>

#include "render/twip_scale.h"

namespace quaymark {

namespace {

constexpr double kPdfPrinterMarginTwips = 360;
constexpr double kMillimetresPerInch = 25.4;

}  // namespace

QPageLayout PdfPrinterLayout(QPageLayout::Orientation orientation) {
    const double margin = kPdfPrinterMarginTwips / kTwipsPerInch * kMillimetresPerInch;
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

}  // namespace quaymark
