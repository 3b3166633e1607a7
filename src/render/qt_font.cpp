#include "render/qt_font.h"

#include <algorithm>

namespace quaymark {

namespace {

// Qt refuses a size of zero; a page zoomed far out still gets a readable speck.
constexpr double kSmallestPoints = 0.5;

}  // namespace

QFont ToQFont(const SurfaceFont& font) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setPointSizeF(std::max(font.points, kSmallestPoints));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    // Unhinted glyphs keep widths in proportion to the size, so a page measures
    // the same in twips at every zoom and on paper.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

}  // namespace quaymark
