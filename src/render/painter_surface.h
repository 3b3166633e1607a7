#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "render/surface_state.h"
#include "render/twip_scale.h"

class QPainterPath;
class QPagedPaintDevice;
class QPaintDevice;
class QPen;

namespace quaymark {

// A Surface painting on a Qt device: page twips become device pixels, texts
// of the program's code page are drawn with their top-left corner at the
// current position, and a font of N points is N points at the device's
// resolution (on a screen picture at zoom z, 8 x z points keep a text's size
// on the page). The painter is active from construction to EndDoc or KillDoc;
// drawing after that does nothing.
class PainterSurface : public SurfaceState {
  public:
    // Any device, one page (a screen picture: see ScaleOfPicture).
    PainterSurface(QPaintDevice& device, const TwipScale& scale);
    // A printer or PDF page at its own resolution; NewPage starts a page.
    explicit PainterSurface(QPagedPaintDevice& device);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    void Print(std::string_view text) override;
    void NewLine() override;
    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;

    void SetFont(const SurfaceFont& font) override;

    void Line(double x1, double y1, double x2, double y2, BgrColor color,
              LineShape shape = LineShape::Line) override;
    void Circle(double x, double y, double radius, BgrColor color, double startRadians = 0,
                double endRadians = 0, double aspect = 1) override;

    double ScaleWidth() const override { return m_scale.drawableTwips.width(); }
    double ScaleHeight() const override { return m_scale.drawableTwips.height(); }

    // Paints the page white and puts the position at the top-left.
    void Cls() override;
    void NewPage() override;
    // Both end the painting here; devices that keep documents say more.
    void EndDoc() override;
    void KillDoc() override;

  protected:
    bool Painting() const { return m_painter.isActive(); }
    void EndPainting();

  private:
    QPointF ToDevice(double x, double y) const;
    QPen LinePen(BgrColor color) const;
    void FillPath(const QPainterPath& devicePath);
    void Hatch(const QPainterPath& devicePath);

    QPaintDevice* m_device;
    QPagedPaintDevice* m_pages = nullptr;
    TwipScale m_scale;
    double m_screenPixel;  // in device pixels
    QPainter m_painter;

    QFont m_qfont;
    QFontMetricsF m_metrics;
};

}  // namespace quaymark
