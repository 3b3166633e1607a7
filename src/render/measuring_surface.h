#pragma once

#include <QPageLayout>

#include "render/pdf_surface.h"

namespace quaymark {

// A page of a layout that is drawn nowhere, measured as a PDF page is: what a
// report is paginated on before any page is shown or printed, so the preview
// counts the pages that print and that a PDF holds.
class MeasuringSurface : public PdfSurface {
  public:
    explicit MeasuringSurface(const QPageLayout& layout) : PdfSurface(layout) {}
};

}  // namespace quaymark
