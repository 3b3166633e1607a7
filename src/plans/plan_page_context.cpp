/*
 * Drawing helpers shared by plan pages: Bar draws mark bars as filled boxes, and ColourBox draws a
 * box filled from a colour entry.
 */
#include "plans/plan_page_context.h"

namespace quaymark {

void Bar(Surface& surface, double x1, double x2, double y, double thickness, BgrColor colour) {
    surface.Line(x1, y - thickness / 2, x2, y + thickness / 2, colour, LineShape::FilledBox);
}

void ColourBox(Surface& surface, double x1, double y1, double x2, double y2,
               const ColourEntry& fill, BgrColor outline) {
    surface.SetFill(fill.pattern);
    surface.SetFillColor(fill.colour);
    surface.Line(x1, y1, x2, y2, outline, LineShape::Box);
    // Resets the fill so that the shapes drawn after the box stay unfilled.
    surface.SetFill(FillStyle::Transparent);
}

}  // namespace quaymark
