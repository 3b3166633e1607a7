#pragma once

#include "plans/colour_table.h"
#include "reports/print_layout.h"

namespace quaymark {

class CargoStore;
class CriterionValues;

// What every plan page draws with besides its own view: the cargo, the
// colours, the page header, and the zoom the fonts follow (the screen
// picture's zoom; 1 on paper).
struct PlanPageContext {
    const CargoStore& store;
    const ColourTable& colours;
    const CriterionValues& values;
    PageHeaderTexts header;
    double zoomScale = 1;
    // The screen picture also shows the light grid lines paper leaves out.
    bool screen = false;

    SurfaceFont FontOf(double points) const {
        SurfaceFont font;
        font.points = points * zoomScale;
        return font;
    }
};

// A mark bar from x1 to x2 centred on y, thickness twips thick: a filled box,
// so that it is as thick on paper as on the screen picture (a pen's width is
// a pixel of the device).
void Bar(Surface& surface, double x1, double x2, double y, double thickness, BgrColor colour);

// A box filled with a colour entry and outlined in black.
void ColourBox(Surface& surface, double x1, double y1, double x2, double y2,
               const ColourEntry& fill, BgrColor outline = kBlack);

}  // namespace quaymark
