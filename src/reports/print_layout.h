#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reports/surface.h"

namespace quaymark {

// What the page header and footer show besides the page number and title.
// Everything comes in ready to print, so a page drawn twice reads the same.
struct PageHeaderTexts {
    // The store's header lines, each already holding its label; an empty line
    // prints nothing.
    std::span<const std::string> headerInfo;
    // Name of the loaded file, without its folder.
    std::string fileName;
    // Major, minor and revision joined by "." ("1.0.0").
    std::string version;
    // The moment of printing in the user's short date and short time.
    std::string printedDate;
    std::string printedTime;
    int pageCount = 1;
};

// The layout helpers every page routine draws with. They keep no state: the
// surface, screen or printer, comes with every call. Coordinates are twips of
// the page; a zero or negative coordinate keeps the surface's current one.
class PrintLayout {
  public:
    PrintLayout() = delete;

    // Prints text at (x, y), staying on the line, so At(s, t, x, 0) writes on
    // the line of the previous call and At(s, t, 0, 0) continues after it.
    static void At(Surface& surface, std::string_view text, double x, double y);
    // Prints the right-trimmed text so that it ends one "i" width left of x.
    // A blank text draws nothing and leaves the position alone.
    static void ToRight(Surface& surface, std::string_view text, double x, double y);
    // Prints the right-trimmed text centred between x1 and x2 and, when they
    // differ, between y1 and y2; with y1 == y2 its top is at y1. A text wider
    // than the box starts left of x1.
    static void Center(Surface& surface, std::string_view text, double x1, double x2, double y1,
                       double y2);

    enum class ArrowDirection : std::int16_t { Up = 1, Right = 2, Down = 3, Left = 4 };
    // Three black lines from the tip (x, y): a shaft of length size and two
    // head strokes size / 2 back and aside. Any other direction draws nothing.
    static void Arrow(Surface& surface, ArrowDirection direction, int x, int y, int size);

    // Prints text word-wrapped in the box (left, top)-(right, down), lines
    // lineSpace apart (0: the surface's own text line). The text starts with
    // one space; CR LF starts a new line; a word wider than the box is set
    // character by character; printing stops before a line that would start
    // below down.
    static void WrappText(Surface& surface, std::string_view text, double left, double top,
                          double right, double down, double lineSpace);

    // The text as it is when it is at most width wide in the surface's font,
    // else its longest start that fits with "\x85" (the ellipsis of the code
    // page) after it; empty when not even the ellipsis fits.
    static std::string Shortened(const Surface& surface, std::string_view text, double width);

    // The header and footer every report page shares; leaves CurrentY at the
    // top of the body. No header text reaches another: each column of a
    // header row is shortened with "\x85" to the room left of the next text
    // on its right, and the title row follows TitleRow.
    static void Header(Surface& surface, int page, std::string_view title,
                       const PageHeaderTexts& texts);

    // Where the title and "File :  name" go on the title row, which ends at
    // right: the title at kTitleX and the file text right-aligned when they
    // do not meet. Otherwise the title first starts further left, as far as
    // the left margin; then the file name is shortened, to no less than a
    // quarter of the row; then the title is shortened with "\x85".
    struct TitleRow {
        std::string title;
        double titleX = 0;
        std::string file;
    };
    static TitleRow PlaceTitleRow(const Surface& surface, std::string_view title,
                                  std::string_view fileName, double right);
};

}  // namespace quaymark
