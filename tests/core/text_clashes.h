#pragma once

#include <string>
#include <vector>

#include "reports/recording_surface.h"

namespace quaymark::test {

// What a reader of the printed page would lose on a recording surface: two
// texts of one page whose boxes overlap, or a text that leaves the drawable
// page. Boxes are the recording surface's: 100 twips a character and 200 a
// line at 8 points; blank texts take no room.
inline std::vector<std::string> TextClashes(const RecordingSurface& surface) {
    struct Box {
        const RecordingSurface::DrawnText* text;
        double left, top, right, bottom;
    };
    std::vector<Box> boxes;
    for (const auto& text : surface.Texts()) {
        if (text.text.find_first_not_of(' ') == std::string::npos) continue;
        const double scale = text.font.points / 8;
        boxes.push_back({&text, text.x, text.y, text.x + 100 * scale * double(text.text.size()),
                         text.y + 200 * scale});
    }
    std::vector<std::string> clashes;
    const auto where = [](const Box& b) {
        return "\"" + b.text->text + "\" at (" + std::to_string(int(b.left)) + ", " +
               std::to_string(int(b.top)) + ") page " + std::to_string(b.text->page);
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.left < 0 || a.top < 0 || a.right > surface.ScaleWidth() ||
            a.bottom > surface.ScaleHeight())
            clashes.push_back(where(a) + " leaves the page");
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            if (a.text->page != b.text->page) continue;
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                clashes.push_back(where(a) + " overlaps " + where(b));
        }
    }
    return clashes;
}

}  // namespace quaymark::test
