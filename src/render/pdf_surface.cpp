#include "render/pdf_surface.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

#include "render/page_layouts.h"

namespace quaymark {

// The file and its writer exist before the surface that paints on them. A
// file that cannot be opened gets a writer painting into memory, so drawing
// goes on quietly and EndDoc tells why nothing was written.
struct PdfDocument {
    PdfDocument(const QString& path, const QPageLayout& layout)
        : file(path), writer(OpenedDevice()) {
        writer.setPageLayout(layout);
        writer.setResolution(kPdfPrinterDpi);
        writer.setCreator(QStringLiteral("Quaymark"));
    }

    QIODevice* OpenedDevice() {
        if (file.open(QIODevice::WriteOnly)) return &file;
        openError = file.errorString();
        unwritable.open(QIODevice::WriteOnly);
        return &unwritable;
    }

    QSaveFile file;
    QString openError;
    QBuffer unwritable;
    QPdfWriter writer;
};

QPageLayout PdfSurface::DefaultLayout() { return PdfPrinterLayout(QPageLayout::Portrait); }

PdfSurface::PdfSurface(const QString& path, const QPageLayout& layout)
    : PdfSurface(std::make_unique<PdfDocument>(path, layout)) {}

PdfSurface::PdfSurface(std::unique_ptr<PdfDocument> document)
    : PainterSurface(document->writer), m_document(std::move(document)) {}

// The painting ends while the writer is still there to finish it.
PdfSurface::~PdfSurface() { KillDoc(); }

void PdfSurface::EndDoc() {
    if (m_document == nullptr) return;
    EndPainting();
    if (!m_document->openError.isEmpty())
        m_error = m_document->openError;
    else if (!m_document->file.commit())
        m_error = m_document->file.errorString();
    m_document.reset();
}

void PdfSurface::KillDoc() {
    if (m_document == nullptr) return;
    EndPainting();
    m_document->file.cancelWriting();
    m_document.reset();
}

}  // namespace quaymark
