#pragma once

#include <QPageLayout>

namespace quaymark {

// A4 less 360 twips on every side: the printable area of the PDF printer
// (landscape 16118 x 11186 twips).
QPageLayout PdfPrinterLayout(QPageLayout::Orientation orientation);

}  // namespace quaymark
