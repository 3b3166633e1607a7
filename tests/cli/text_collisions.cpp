/*
 * Checks a recording surface's drawn texts for layout faults a reader of the paper would notice,
 * returning one readable finding per fault. Each text that prints something gets an ink box in
 * twips, from fixed character metrics scaled by its font size. Boxes that cross the surface's
 * scale width or height are reported first. The boxes are then sorted by page and top, so a
 * forward scan from each box can stop at the first box that starts on another page or below it.
 */
#include "text_collisions.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quaymark::test {

namespace {

// The recording surface's metrics: 100 twips a character, 200 a line, at 8
// points.
constexpr double kCharacterWidth = 100;
constexpr double kLineHeight = 200;

// Ink box in twips; the pointer back to the drawn text supplies the page and the wording for
// findings.
struct TextBox {
    const RecordingSurface::DrawnText* text;
    double left;
    double top;
    double right;
    double bottom;

    double Area() const { return (right - left) * (bottom - top); }
};

// The box of a text's ink: leading and trailing blanks print nothing.
bool InkBox(const RecordingSurface::DrawnText& drawn, TextBox& box) {
    // Example: "  AB " drawn at x 1000 in 12 points has scale 1.5, first 2 and last 3, so its box
    // spans x 1300 to 1600 and is 300 high.
    const std::size_t first = drawn.text.find_first_not_of(' ');
    // Empty or all-blank text prints no ink, so the caller skips it and it can never be reported.
    if (first == std::string::npos) return false;
    const std::size_t last = drawn.text.find_last_not_of(' ');
    const double scale = drawn.font.points / 8;
    box = {&drawn, drawn.x + kCharacterWidth * scale * static_cast<double>(first), drawn.y,
           drawn.x + kCharacterWidth * scale * static_cast<double>(last + 1),
           drawn.y + kLineHeight * scale};
    return true;
}

double SharedArea(const TextBox& a, const TextBox& b) {
    const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Disjoint boxes give a negative width or height, and touching edges give zero; both count as
    // no shared area.
    return width > 0 && height > 0 ? width * height : 0;
}

std::string Described(const TextBox& box) {
    return "\"" + box.text->text + "\" at (" + std::to_string(std::lround(box.left)) + ", " +
           std::to_string(std::lround(box.top)) + ")";
}

std::string OnPage(const TextBox& box) {
    // Pages are stored from 0 but shown from 1.
    return "page " + std::to_string(box.text->page + 1) + ": ";
}

}  // namespace

std::vector<std::string> TextCollisions(const RecordingSurface& surface) {
    std::vector<TextBox> boxes;
    for (const auto& drawn : surface.Texts()) {
        TextBox box{};
        if (InkBox(drawn, box)) boxes.push_back(box);
    }
    std::vector<std::string> findings;
    for (const TextBox& box : boxes) {
        // Bounds are checked before sorting, so these findings come first, in the surface's
        // drawing order.
        if (box.left < 0 || box.top < 0 || box.right > surface.ScaleWidth() ||
            box.bottom > surface.ScaleHeight()) {
            findings.push_back(OnPage(box) + Described(box) + " leaves the printable area");
        }
    }
    // Sorted by page and top, a box can only meet those after it that start
    // above its bottom.
    std::sort(boxes.begin(), boxes.end(), [](const TextBox& a, const TextBox& b) {
        return std::tie(a.text->page, a.top) < std::tie(b.text->page, b.top);
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& a = boxes[i];
            const TextBox& b = boxes[j];
            // After the sort, a box on a later page, or one starting at or below a's bottom, ends
            // the scan: every later box starts even lower or on a later page.
            if (b.text->page != a.text->page || b.top >= a.bottom) break;
            // Reported only when the shared area exceeds a third of the smaller box. Two 1000 by
            // 200 boxes offset by 500 share 100000, and 300000 beats 200000; offset by 800 they
            // share 40000, which is too little.
            if (SharedArea(a, b) * 3 > std::min(a.Area(), b.Area()))
                findings.push_back(OnPage(a) + Described(a) + " overlaps " + Described(b));
        }
    }
    return findings;
}

}  // namespace quaymark::test
