#pragma once

#include <QPageLayout>

namespace quaymark {

struct PageSetupChoice;

// The resolution of a common office printer, at which PDF files standing in
// for the printer are drawn: pen widths are device pixels, so lines print as
// the printer would draw them.
inline constexpr int kPdfPrinterDpi = 600;

// A4 less 360 twips on every side: the printable area of the PDF printer
// (landscape 16118 x 11186 twips).
QPageLayout PdfPrinterLayout(QPageLayout::Orientation orientation);

// File > Page Setup's choice as a page layout: the paper by its key ("A4",
// "Letter"; A4 for a key Qt does not know), orientation and margins.
QPageLayout PageLayoutOf(const PageSetupChoice& choice);

// The previews' orientation rule: a page whose usable width is below 15200
// twips (A4, Letter) turns to landscape; a paper large enough both ways
// (A3 and up) stays portrait.
QPageLayout ReportOrientation(QPageLayout layout);

}  // namespace quaymark
