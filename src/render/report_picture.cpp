/*
 * Draws one report page onto a new picture through a painter surface scaled from twips to the
 * picture's pixels, starting in an 8-point font times zoom, and ends the surface before returning
 * the picture.
 */
#include "render/report_picture.h"

#include "render/page_picture.h"
#include "render/painter_surface.h"
#include "reports/paged_report.h"

namespace quaymark {

QImage DrawReportPicture(PagedReport& report, int page, QSizeF drawableTwips, double zoom) {
    QImage drawable = NewPagePicture(drawableTwips, zoom);
    PainterSurface surface(drawable, ScaleOfPicture(drawable, drawableTwips));
    SurfaceFont font;
    font.points = 8 * zoom;
    surface.SetFont(font);
    report.DrawPage(surface, page);
    surface.EndDoc();
    return drawable;
}

}  // namespace quaymark
