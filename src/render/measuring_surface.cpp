#include "render/measuring_surface.h"

#include <QBuffer>
#include <QPdfWriter>

#include "render/page_layouts.h"

namespace quaymark {

// The writer exists before the surface that paints on it; what it writes
// stays in memory and is dropped.
struct MeasuringDocument {
    explicit MeasuringDocument(const QPageLayout& layout) : writer(OpenedBuffer()) {
        writer.setPageLayout(layout);
        writer.setResolution(kPdfPrinterDpi);
    }

    QIODevice* OpenedBuffer() {
        buffer.open(QIODevice::WriteOnly);
        return &buffer;
    }

    QBuffer buffer;
    QPdfWriter writer;
};

MeasuringSurface::MeasuringSurface(const QPageLayout& layout)
    : MeasuringSurface(std::make_unique<MeasuringDocument>(layout)) {}

MeasuringSurface::MeasuringSurface(std::unique_ptr<MeasuringDocument> document)
    : PainterSurface(document->writer), m_document(std::move(document)) {}

// The painting ends while the writer is still there.
MeasuringSurface::~MeasuringSurface() { EndPainting(); }

}  // namespace quaymark
