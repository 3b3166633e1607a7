/*
 * Draws the colour set-up window's two pictures: the column of colour-table swatches and the six
 * fill-pattern samples. It also maps a point back to the swatch or pattern under it, so the hit
 * tests must stay in step with the drawn positions when either changes.
 */
#include "plans/colour_setup_drawing.h"

#include <array>
#include <string>

#include "plans/plan_page_context.h"

namespace quaymark {

namespace {

constexpr std::array<std::array<FillStyle, 3>, 2> kSampleColumns{{
    {FillStyle::Solid, FillStyle::UpwardDiagonal, FillStyle::DownwardDiagonal},
    {FillStyle::Cross, FillStyle::DiagonalCross, FillStyle::Horizontal},
}};
constexpr std::array<double, 2> kSampleX{198, 1494};
constexpr double kSampleWidth = 1098;
constexpr double kSampleHeight = 328;
constexpr double kSampleStep = 408;

void Frame(Surface& surface, double x1, double y1, double x2, double y2, bool thick) {
    surface.SetDrawWidth(thick ? 3 : 1);
    surface.Line(x1, y1, x2, y2, kBlack, LineShape::Box);
    surface.SetDrawWidth(1);
}

}  // namespace

void DrawColourSwatches(Surface& surface, const ColourTable& table, int selected) {
    for (int i = 0; i < kColourCount; ++i) {
        // Each swatch is 340 high on a 400 step from y 100, leaving a 60-twip gap. SwatchAt counts
        // that gap as part of the swatch above it.
        const double y = kSwatchStep * i + 100;
        ColourBox(surface, 100, y, 2495, y + 340, table[static_cast<std::size_t>(i)]);
        if (i == selected) Frame(surface, 100, y, 2495, y + 340, true);
        // The label starts at x 817 inside the box, level with it 71 twips below its top.
        PrintLayout::At(surface, "Quaymark_" + std::to_string(i), 817, y + 71);
    }
}

int SwatchAt(double x, double y) {
    if (x < 100 || x > 2495 || y < 100) return -1;
    // y 100..499 gives swatch 0 and 500..899 swatch 1. Below the last swatch the index reaches
    // kColourCount and gives -1.
    const int i = static_cast<int>((y - 100) / kSwatchStep);
    return i < kColourCount ? i : -1;
}

void DrawPatternSamples(Surface& surface, FillStyle selected) {
    for (std::size_t column = 0; column < kSampleColumns.size(); ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            const FillStyle pattern = kSampleColumns[column][row];
            const double x = kSampleX[column];
            const double y = 80 + kSampleStep * static_cast<double>(row);
            // The solid sample is white, so it shows as a plain box; the hatched samples are black
            // so their lines show.
            const ColourEntry sample{pattern == FillStyle::Solid ? kWhite : kBlack, pattern};
            ColourBox(surface, x, y, x + kSampleWidth, y + kSampleHeight, sample);
            Frame(surface, x, y, x + kSampleWidth, y + kSampleHeight, pattern == selected);
        }
    }
}

FillStyle PatternAt(double x, double y) {
    // Hit rows are 435 high from y 0, so y 500 gives row 1. Any x past 1395, which lies between
    // the first column's right edge at 1296 and the second column's left edge at 1494, picks the
    // second column.
    const int row = static_cast<int>(y / 435);
    if (row < 0 || row > 2) return FillStyle::Solid;
    return kSampleColumns[x > 1395 ? 1 : 0][static_cast<std::size_t>(row)];
}

}  // namespace quaymark
