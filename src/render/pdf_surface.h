#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "render/surface_state.h"

namespace quaymark {

struct PdfDocument;
struct PdfFontFace;

// A PDF file as a Surface, written directly: page texts in the program's code
// page (PDF's WinAnsiEncoding) with the glyphs they use of Liberation Sans
// embedded for "Arial", lines and fills as PDF paths. Pages are drawn at the
// PDF printer's resolution (pen widths are its device pixels) with its hatch
// and dot sizes, so a PDF looks as a printed page. The pages go to a temporary file beside
// the target, renamed over it on EndDoc; KillDoc, or a surface dropped before
// EndDoc, leaves the folder as it was.
class PdfSurface : public SurfaceState {
  public:
    explicit PdfSurface(const QString& path, const QPageLayout& layout = DefaultLayout());
    ~PdfSurface() override;
    PdfSurface(const PdfSurface&) = delete;
    PdfSurface& operator=(const PdfSurface&) = delete;

    void Print(std::string_view text) override;
    void NewLine() override;
    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;

    void SetFont(const SurfaceFont& font) override;

    void Line(double x1, double y1, double x2, double y2, BgrColor color,
              LineShape shape = LineShape::Line) override;
    void Circle(double x, double y, double radius, BgrColor color, double startRadians = 0,
                double endRadians = 0, double aspect = 1) override;

    double ScaleWidth() const override { return m_drawableWidth; }
    double ScaleHeight() const override { return m_drawableHeight; }

    // Drops what the page holds so far.
    void Cls() override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    // Why EndDoc wrote no file; empty when it did or has not run.
    const QString& ErrorString() const { return m_error; }

    // A4 portrait with the margins of the PDF printer.
    static QPageLayout DefaultLayout();

  protected:
    // A page of layout measured only: nothing is written anywhere.
    explicit PdfSurface(const QPageLayout& layout);

  private:
    PdfSurface(std::unique_ptr<PdfDocument> document, const QPageLayout& layout);

    const PdfFontFace& Face() const;
    bool Drawing() const;
    void StartPageContent();
    void FinishPage();
    void SetStrokeColor(BgrColor color);
    void SetFillColorOfContent(BgrColor color);
    void SetPen(double width, bool dotted);
    void AppendPoint(double x, double y);
    void AppendEllipse(double x, double y, double halfWidth, double halfHeight);
    void AppendArc(double x, double y, double halfWidth, double halfHeight, double startRadians,
                   double endRadians);
    void FillCurrentPath(const std::string& path, double left, double top, double right,
                         double bottom);
    void Hatch(double left, double top, double right, double bottom);

    std::unique_ptr<PdfDocument> m_document;
    QString m_error;
    double m_drawableWidth = 0;
    double m_drawableHeight = 0;

    std::string m_content;  // the page being drawn
    int m_faceIndex = 0;
    BgrColor m_contentStroke = kBlack;
    BgrColor m_contentFill = kBlack;
    double m_contentPenWidth = -1;
    int m_contentPenKind = -1;
};

}  // namespace quaymark
