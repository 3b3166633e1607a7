/*
 * Passes drawing to the wrapped page with coordinates mapped about the origin and sizes multiplied
 * by the scale. The font is kept here at the caller's size and sent to the page multiplied by the
 * scale.
 */
#include "reports/scaled_surface.h"

namespace quaymark {

ScaledSurface::ScaledSurface(Surface& page, double scale, double originX, double originY)
    : m_page(page), m_scale(scale), m_originX(originX), m_originY(originY), m_font(page.Font()) {
    // The page's font as this surface's own size.
    m_font.points /= m_scale;
}

void ScaledSurface::SetFont(const SurfaceFont& font) {
    m_font = font;
    SurfaceFont shown = font;
    shown.points *= m_scale;
    m_page.SetFont(shown);
}

void ScaledSurface::Line(double x1, double y1, double x2, double y2, BgrColor color,
                         LineShape shape) {
    m_page.Line(Mapped(x1, m_originX), Mapped(y1, m_originY), Mapped(x2, m_originX),
                Mapped(y2, m_originY), color, shape);
}

void ScaledSurface::Circle(double x, double y, double radius, BgrColor color, double startRadians,
                           double endRadians, double aspect) {
    // Only the radius is scaled; the angles and the aspect pass through unchanged.
    m_page.Circle(Mapped(x, m_originX), Mapped(y, m_originY), radius * m_scale, color, startRadians,
                  endRadians, aspect);
}

}  // namespace quaymark
