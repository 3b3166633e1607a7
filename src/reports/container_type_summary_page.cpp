/*
 * Draws the single page of the container type summary in twips. It draws the header, then two
 * boxes with dotted grey inner lines, solid frames and a solid rule at x 2700 that closes off the
 * labels, then every grid cell. Rows step 300 twips and value columns 900, starting where the
 * label rule stands.
 */
#include "reports/container_type_summary_page.h"

#include "grid/grid.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

// One table row is 300 twips high, and each value column is 900 twips wide.
constexpr int kRowStep = 300;
constexpr int kColStep = 900;
constexpr int kLabelX = 980;
constexpr int kLabelDrop = 37;
constexpr int kLabelRule = 2700;
constexpr int kFirstDottedCol = 3600;

struct Box {
    int top;
    int bottom;
};
constexpr Box kLengthBox{1800, 3600};
constexpr Box kKindBox{3900, 8100};

// Dotted lines run every 300 twips strictly inside the box, so the length box, from 1800 to 3600,
// gets them at 2100 through 3300. The pen goes back to solid before the frame and the label rule.
void DrawBox(Surface& surface, const Box& box, int right) {
    surface.SetDrawStyle(PenStyle::Dotted);
    for (int y = box.top + kRowStep; y < box.bottom; y += kRowStep)
        surface.Line(kLeftMargin, y, right, y, kGridGrey);
    for (int x = kFirstDottedCol; x < right; x += kColStep)
        surface.Line(x, box.top, x, box.bottom, kGridGrey);
    surface.SetDrawStyle(PenStyle::Solid);
    surface.Line(kLeftMargin, box.top, right, box.bottom, kBlack, LineShape::Box);
    surface.Line(kLabelRule, box.top, kLabelRule, box.bottom, kBlack);
}

}  // namespace

void DrawContainerTypeSummaryPage(Surface& surface, const Grid& summary, std::string_view title,
                                  const PageHeaderTexts& header) {
    PrintLayout::Header(surface, 1, title, header);
    // The right edge is where the last value column ends. Five grid columns give 5 × 900 + 1800 =
    // 6300.
    const int right = summary.Cols() * kColStep + 1800;
    DrawBox(surface, kLengthBox, right);
    DrawBox(surface, kKindBox, right);
    // Under the head row and above the Total row.
    for (int y : {2100, 3300}) surface.Line(kLeftMargin, y, right, y, kBlack);
    for (int row = 0; row < summary.Rows(); ++row) {
        // Labels start at x 980, dropped 37 twips inside their 300-twip row.
        const int y = kTableTop + kRowStep * row;
        PrintLayout::At(surface, summary.TextView(row, 0), kLabelX, y + kLabelDrop);
        for (int col = 1; col < summary.Cols(); ++col) {
            // Column 1 spans 2700 to 3600, so the first value column begins at the label rule.
            const int left = 1800 + kColStep * col;
            PrintLayout::Center(surface, summary.TextView(row, col), left, left + kColStep, y,
                                y + kRowStep);
        }
    }
}

}  // namespace quaymark
