#pragma once

#include <algorithm>

#include "reports/surface.h"

namespace quaymark {

// What the screen, printer and PDF surfaces keep alike between drawing calls:
// the text position, the font, the pen and the fill. The drawing itself is
// theirs.
class SurfaceState : public Surface {
  public:
    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }

    const SurfaceFont& Font() const override { return m_font; }

    int DrawWidth() const override { return m_drawWidth; }
    void SetDrawWidth(int width) override { m_drawWidth = std::max(1, width); }
    PenStyle DrawStyle() const override { return m_drawStyle; }
    void SetDrawStyle(PenStyle style) override { m_drawStyle = style; }
    FillStyle Fill() const override { return m_fill; }
    void SetFill(FillStyle style) override { m_fill = style; }
    BgrColor FillColor() const override { return m_fillColor; }
    void SetFillColor(BgrColor color) override { m_fillColor = color; }
    BgrColor ForeColor() const override { return m_foreColor; }
    void SetForeColor(BgrColor color) override { m_foreColor = color; }

  protected:
    double m_x = 0;
    double m_y = 0;
    SurfaceFont m_font;
    int m_drawWidth = 1;
    PenStyle m_drawStyle = PenStyle::Solid;
    FillStyle m_fill = FillStyle::Transparent;
    BgrColor m_fillColor = kBlack;
    BgrColor m_foreColor = kBlack;
};

}  // namespace quaymark
