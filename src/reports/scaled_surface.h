/*
 * Wraps another surface so that a routine drawing in fixed geometry is scaled by one factor about
 * (originX, originY). Positions go through Mapped on the way to the page and through Unmapped on
 * the way back, text metrics are divided by the scale, and the font is held at its unscaled size
 * while the page receives it scaled. Pen, fill, colour and document calls pass straight through.
 * Only a reference to the page is held, so the page must outlive this surface.
 */
#pragma once

#include "reports/surface.h"

namespace quaymark {

// Another surface seen through a uniform scale about an origin: a routine that
// draws in its own fixed geometry draws smaller, fonts included, when the page
// has less room than that geometry needs. A scale of 1 draws exactly as the
// page itself.
class ScaledSurface : public Surface {
  public:
    ScaledSurface(Surface& page, double scale, double originX, double originY);

    double CurrentX() const override { return Unmapped(m_page.CurrentX(), m_originX); }
    double CurrentY() const override { return Unmapped(m_page.CurrentY(), m_originY); }
    void SetCurrentX(double x) override { m_page.SetCurrentX(Mapped(x, m_originX)); }
    void SetCurrentY(double y) override { m_page.SetCurrentY(Mapped(y, m_originY)); }
    // Text prints in the page's font, which SetFont has already scaled, so only the position is
    // mapped.
    void Print(std::string_view text) override { m_page.Print(text); }
    void NewLine() override { m_page.NewLine(); }
    // Dividing by the scale gives widths in this surface's units: at scale 0.5, a width of 1000
    // twips on the page reads as 2000.
    double TextWidth(std::string_view text) const override {
        return m_page.TextWidth(text) / m_scale;
    }
    double TextHeight(std::string_view text) const override {
        return m_page.TextHeight(text) / m_scale;
    }
    const SurfaceFont& Font() const override { return m_font; }
    void SetFont(const SurfaceFont& font) override;
    int DrawWidth() const override { return m_page.DrawWidth(); }
    void SetDrawWidth(int width) override { m_page.SetDrawWidth(width); }
    PenStyle DrawStyle() const override { return m_page.DrawStyle(); }
    void SetDrawStyle(PenStyle style) override { m_page.SetDrawStyle(style); }
    FillStyle Fill() const override { return m_page.Fill(); }
    void SetFill(FillStyle style) override { m_page.SetFill(style); }
    BgrColor FillColor() const override { return m_page.FillColor(); }
    void SetFillColor(BgrColor color) override { m_page.SetFillColor(color); }
    BgrColor ForeColor() const override { return m_page.ForeColor(); }
    void SetForeColor(BgrColor color) override { m_page.SetForeColor(color); }
    void Line(double x1, double y1, double x2, double y2, BgrColor color,
              LineShape shape = LineShape::Line) override;
    void Circle(double x, double y, double radius, BgrColor color, double startRadians = 0,
                double endRadians = 0, double aspect = 1) override;
    // This is the page's far edge in this surface's units: a page width of 16000 with origin 0 and
    // scale 0.8 reads as 20000.
    double ScaleWidth() const override { return Unmapped(m_page.ScaleWidth(), m_originX); }
    double ScaleHeight() const override { return Unmapped(m_page.ScaleHeight(), m_originY); }
    void Cls() override { m_page.Cls(); }
    void NewPage() override { m_page.NewPage(); }
    void EndDoc() override { m_page.EndDoc(); }
    void KillDoc() override { m_page.KillDoc(); }

  private:
    // For example, with origin 1000 and scale 0.5, the value 3000 maps to 1000 + 2000 * 0.5 =
    // 2000, and Unmapped(2000) returns 3000; the scale must not be 0.
    double Mapped(double v, double origin) const { return origin + (v - origin) * m_scale; }
    double Unmapped(double v, double origin) const { return origin + (v - origin) / m_scale; }

    Surface& m_page;
    double m_scale;
    double m_originX;
    double m_originY;
    SurfaceFont m_font;
};

}  // namespace quaymark
