#include "reports/print_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "reports/page_layout.h"

namespace quaymark {

namespace {

// The code page's ellipsis, which ends a shortened text.
constexpr char kEllipsis[] = "\x85";
// Space kept between two texts of a row that are placed side by side, wide
// enough that they do not read as one.
constexpr double kTextGap = 240;

std::string_view RightTrimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

struct WrapBox {
    double left;
    double right;
    double down;
    double lineSpace;
};

// Starts the next line of the box; false when that line would begin below it.
bool NextLine(Surface& surface, const WrapBox& box) {
    if (box.lineSpace != 0) {
        surface.SetCurrentY(surface.CurrentY() + box.lineSpace);
    } else {
        surface.NewLine();
    }
    surface.SetCurrentX(box.left);
    return surface.CurrentY() <= box.down;
}

// Break characters looked for, one kind after the other, once no space is left.
constexpr std::string_view kOtherBreaks = ".,!-:;'\"";

// Length of the next word of a text that does not begin with CR: up to and
// with its break character, or up to a CR that comes first. 0 when the text
// has no break character left.
std::size_t NextWordLength(std::string_view text) {
    const std::size_t space = text.find(' ');
    const std::size_t cr = text.find('\r');
    if (cr != std::string_view::npos && (space == std::string_view::npos || cr < space)) return cr;
    if (space != std::string_view::npos) return space + 1;
    for (const char mark : kOtherBreaks) {
        const std::size_t at = text.find(mark);
        if (at != std::string_view::npos) return at + 1;
    }
    return 0;
}

// How many leading characters of text fit before right when printed from the
// current position.
std::size_t CharactersThatFit(const Surface& surface, std::string_view text, double right) {
    std::size_t count = 0;
    while (count < text.size() &&
           surface.CurrentX() + surface.TextWidth(text.substr(0, count + 1)) <= right) {
        ++count;
    }
    return count;
}

// Sets a word wider than the box piece by piece, filling each line; a line
// passes the right edge only with a single character wider than the box.
bool SetCharacters(Surface& surface, std::string_view word, const WrapBox& box) {
    while (!word.empty()) {
        std::size_t count = CharactersThatFit(surface, word, box.right);
        if (count == 0) {
            if (surface.CurrentX() > box.left) {
                if (!NextLine(surface, box)) return false;
                continue;
            }
            count = 1;
        }
        surface.Print(word.substr(0, count));
        word.remove_prefix(count);
        if (!word.empty() && !NextLine(surface, box)) return false;
    }
    return true;
}

// Prints a word on the current line when it fits, else at the start of the
// next; false when printing has to stop.
bool SetWord(Surface& surface, std::string_view word, const WrapBox& box) {
    const double width = surface.TextWidth(word);
    if (surface.CurrentX() + width <= box.right) {
        surface.Print(word);
        return true;
    }
    if (width > box.right - box.left) return SetCharacters(surface, word, box);
    if (!NextLine(surface, box)) return false;
    surface.Print(word);
    return true;
}

std::string_view HeaderLine(const PageHeaderTexts& texts, int index) {
    return index < static_cast<int>(texts.headerInfo.size())
               ? std::string_view(texts.headerInfo[index])
               : std::string_view{};
}

// HeaderInfo lines of the three header columns, row by row; the right column
// of the first row holds the page number instead.
struct HeaderRow {
    int left;
    int middle;
    int right;
};
constexpr int kPageNumberSlot = -1;
constexpr std::array<HeaderRow, kHeaderRowCount> kHeaderRows = {{
    {0, 2, kPageNumberSlot},  // sender, preparation time
    {1, 13, 21},              // recipient, compilation time, next port of call
    {5, 12, 18},              // message reference, message type, place of departure
    {11, 26, 25},             // document number, loading voyage, vessel name
    {22, 15, 23},             // carrier, discharge voyage, call sign
}};

// Texts of one header row, left to right.
struct HeaderTexts {
    std::string_view left;
    std::string_view middle;
    std::string_view right;
};

// Prints a header row with each text shortened so that none reaches the next:
// the right-aligned text keeps at most half the room right of the middle
// column while the middle column has a text, and the others end a gap before
// the next text on their right.
void PrintHeaderRow(Surface& surface, double y, const HeaderTexts& texts, double middle,
                    double right) {
    const std::string_view left = RightTrimmed(texts.left);
    const std::string_view centre = RightTrimmed(texts.middle);
    const double rowEnd = right - surface.TextWidth("i");
    const double rightRoom = centre.empty() ? rowEnd - middle : (rowEnd - middle) / 2;
    const std::string rightShown =
        PrintLayout::Shortened(surface, RightTrimmed(texts.right), rightRoom);
    const double rightStart = rightShown.empty() ? rowEnd : rowEnd - surface.TextWidth(rightShown);
    const std::string middleShown =
        PrintLayout::Shortened(surface, centre, rightStart - kTextGap - middle);
    const double leftEnd = (middleShown.empty() ? rightStart : middle) - kTextGap;
    const std::string leftShown = PrintLayout::Shortened(surface, left, leftEnd - kLeftMargin);
    if (!leftShown.empty()) PrintLayout::At(surface, leftShown, kLeftMargin, y);
    if (!middleShown.empty()) PrintLayout::At(surface, middleShown, middle, y);
    PrintLayout::ToRight(surface, rightShown, right, y);
}

}  // namespace

void PrintLayout::At(Surface& surface, std::string_view text, double x, double y) {
    if (x > 0) surface.SetCurrentX(x);
    if (y > 0) surface.SetCurrentY(y);
    surface.Print(text);
}

void PrintLayout::ToRight(Surface& surface, std::string_view text, double x, double y) {
    text = RightTrimmed(text);
    if (text.empty()) return;
    if (y > 0) surface.SetCurrentY(y);
    surface.SetCurrentX(x - surface.TextWidth(text) - surface.TextWidth("i"));
    surface.Print(text);
}

void PrintLayout::Center(Surface& surface, std::string_view text, double x1, double x2, double y1,
                         double y2) {
    text = RightTrimmed(text);
    surface.SetCurrentX(x1 + (std::abs(x2 - x1) - surface.TextWidth(text)) / 2);
    const double boxHeight = std::abs(y2 - y1);
    surface.SetCurrentY(boxHeight > 0 ? y1 + (boxHeight - surface.TextHeight(text)) / 2 : y1);
    surface.Print(text);
}

void PrintLayout::Arrow(Surface& surface, ArrowDirection direction, int x, int y, int size) {
    const int half = static_cast<int>(std::floor(size / 2.0));
    // Shaft end, then the two head strokes, as offsets from the tip.
    struct Offsets {
        int shaftX, shaftY, headX1, headY1, headX2, headY2;
    };
    Offsets o{};
    switch (direction) {
        case ArrowDirection::Up:
            o = {0, size, -half, half, half, half};
            break;
        case ArrowDirection::Right:
            o = {-size, 0, -half, -half, -half, half};
            break;
        case ArrowDirection::Down:
            o = {0, -size, -half, -half, half, -half};
            break;
        case ArrowDirection::Left:
            o = {size, 0, half, -half, half, half};
            break;
        default:
            return;
    }
    surface.Line(x, y, x + o.shaftX, y + o.shaftY, kBlack);
    surface.Line(x, y, x + o.headX1, y + o.headY1, kBlack);
    surface.Line(x, y, x + o.headX2, y + o.headY2, kBlack);
}

void PrintLayout::WrappText(Surface& surface, std::string_view text, double left, double top,
                            double right, double down, double lineSpace) {
    const std::string working = " " + std::string(RightTrimmed(text));
    std::string_view rest = working;
    const WrapBox box{left, right, down, lineSpace};
    surface.SetCurrentY(top);
    surface.SetCurrentX(left);
    if (top > down) return;
    while (!rest.empty()) {
        if (rest.front() == '\r') {
            rest.remove_prefix(rest.size() > 1 && rest[1] == '\n' ? 2 : 1);
            if (!NextLine(surface, box)) return;
            continue;
        }
        std::size_t length = NextWordLength(rest);
        if (length == 0) length = rest.size();
        if (!SetWord(surface, rest.substr(0, length), box)) return;
        rest.remove_prefix(length);
    }
}

std::string PrintLayout::Shortened(const Surface& surface, std::string_view text, double width) {
    if (surface.TextWidth(text) <= width) return std::string(text);
    // The longest start that fits with the ellipsis; widths grow with length.
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (surface.TextWidth(std::string(text.substr(0, mid)) + kEllipsis) <= width) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    if (low == 0 && surface.TextWidth(kEllipsis) > width) return {};
    return std::string(RightTrimmed(text.substr(0, low))) + kEllipsis;
}

PrintLayout::TitleRow PrintLayout::PlaceTitleRow(const Surface& surface, std::string_view title,
                                                 std::string_view fileName, double right) {
    constexpr std::string_view kFileLabel = "File :  ";
    std::string file = std::string(kFileLabel) + std::string(fileName);
    const double rowEnd = right - surface.TextWidth("i");
    const double titleWidth = surface.TextWidth(title);
    const double fileWidth = surface.TextWidth(file);
    const double titleRoom = rowEnd - fileWidth - kTextGap;
    if (kTitleX + titleWidth <= titleRoom) return {std::string(title), kTitleX, file};
    if (kLeftMargin + titleWidth <= titleRoom)
        return {std::string(title), titleRoom - titleWidth, file};

    const double rowWidth = rowEnd - kLeftMargin;
    const double fileRoom = std::max(rowWidth / 4, rowWidth - kTextGap - titleWidth);
    if (fileWidth > fileRoom) {
        file = std::string(kFileLabel) +
               Shortened(surface, fileName, fileRoom - surface.TextWidth(kFileLabel));
    }
    const double shownTitleRoom = rowEnd - surface.TextWidth(file) - kTextGap - kLeftMargin;
    return {Shortened(surface, title, shownTitleRoom), kLeftMargin, file};
}

void PrintLayout::Header(Surface& surface, int page, std::string_view title,
                         const PageHeaderTexts& texts) {
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(PenStyle::Solid);
    const double middle = static_cast<double>(RoundHalfEven(surface.ScaleWidth() / 2.8));
    const double right = surface.ScaleWidth() - kRightMargin;

    for (int row = 0; row < kHeaderRowCount; ++row) {
        const HeaderRow& lines = kHeaderRows[row];
        const std::string pageText = "Page : " + IntText(page) + " of  " + IntText(texts.pageCount);
        PrintHeaderRow(surface, kHeaderTop + row * kHeaderRowStep,
                       {HeaderLine(texts, lines.left), HeaderLine(texts, lines.middle),
                        lines.right == kPageNumberSlot ? std::string_view(pageText)
                                                       : HeaderLine(texts, lines.right)},
                       middle, right);
    }
    const TitleRow titleRow = PlaceTitleRow(surface, title, texts.fileName, right);
    if (!titleRow.title.empty()) At(surface, titleRow.title, titleRow.titleX, kTitleY);
    ToRight(surface, titleRow.file, right, kTitleY);

    const double footerRuleY = surface.ScaleHeight() - kFooterRuleAbove;
    const double footerTextY = surface.ScaleHeight() - kFooterTextAbove;
    surface.Line(kLeftMargin, kHeaderRuleY, right, kHeaderRuleY, kBlack);
    surface.Line(kLeftMargin, footerRuleY, right, footerRuleY, kBlack);
    ToRight(surface, "Version : " + texts.version, right, footerTextY);
    At(surface, "Printed by Quaymark : " + texts.printedDate + "  " + texts.printedTime,
       kLeftMargin, footerTextY);
    surface.SetCurrentY(kBodyTop);
}

}  // namespace quaymark
