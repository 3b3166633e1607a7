#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>

#include "render/painter_surface.h"

namespace quaymark {

struct PdfDocument;

// A PDF file as a Surface. The pages go to a temporary file beside the target,
// renamed over it on EndDoc; KillDoc, or a surface dropped before EndDoc,
// leaves the folder as it was.
class PdfSurface : public PainterSurface {
  public:
    explicit PdfSurface(const QString& path, const QPageLayout& layout = DefaultLayout());
    ~PdfSurface() override;

    void EndDoc() override;
    void KillDoc() override;

    // Why EndDoc wrote no file; empty when it did or has not run.
    const QString& ErrorString() const { return m_error; }

    // A4 portrait with the margins of the PDF printer.
    static QPageLayout DefaultLayout();

  private:
    explicit PdfSurface(std::unique_ptr<PdfDocument> document);

    std::unique_ptr<PdfDocument> m_document;
    QString m_error;
};

}  // namespace quaymark
