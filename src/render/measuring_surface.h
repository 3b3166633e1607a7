#pragma once

#include <QPageLayout>
#include <memory>

#include "render/painter_surface.h"

namespace quaymark {

struct MeasuringDocument;

// A page of a layout that is drawn nowhere, at the resolution of the PDF
// printer: what a report is paginated on before any page is shown or
// printed, so the preview counts the pages that print.
class MeasuringSurface : public PainterSurface {
  public:
    explicit MeasuringSurface(const QPageLayout& layout);
    ~MeasuringSurface() override;

  private:
    explicit MeasuringSurface(std::unique_ptr<MeasuringDocument> document);

    std::unique_ptr<MeasuringDocument> m_document;
};

}  // namespace quaymark
