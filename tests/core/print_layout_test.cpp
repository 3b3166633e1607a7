#include "reports/print_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "reports/recording_surface.h"

namespace quaymark {
namespace {

// Every character of the recording surface is 100 twips wide, a line 200 high.
using Drawn = RecordingSurface::DrawnText;

// A text and the position it is expected to be drawn at.
struct Placed {
    std::string text;
    double x;
    double y;
};

// Compares the count with ASSERT first so the loop never indexes past the recorded texts, printing
// every recorded string when the counts differ.
void ExpectTexts(const RecordingSurface& surface, const std::vector<Placed>& expected) {
    ASSERT_EQ(surface.Texts().size(), expected.size())
        << ::testing::PrintToString(surface.TextStrings());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(surface.Texts()[i].text, expected[i].text);
        EXPECT_EQ(surface.Texts()[i].x, expected[i].x);
        EXPECT_EQ(surface.Texts()[i].y, expected[i].y);
    }
}

// "abc" starts at 1000 on y 500; "de" keeps y 500; "fg" starts where "de" ended, 2000 + 200 =
// 2200; "h" starts at 2200 + 200 = 2400 and leaves the current x at 2500.
TEST(PrintLayoutTest, AtKeepsTheCurrentCoordinateForZeroOrNegative) {
    RecordingSurface surface;
    PrintLayout::At(surface, "abc", 1000, 500);
    PrintLayout::At(surface, "de", 2000, 0);  // same line, new x
    PrintLayout::At(surface, "fg", 0, 0);     // right after "de"
    PrintLayout::At(surface, "h", -10, 800);  // after "fg", new line
    ExpectTexts(surface,
                {{"abc", 1000, 500}, {"de", 2000, 500}, {"fg", 2200, 500}, {"h", 2400, 800}});
    EXPECT_EQ(surface.CurrentX(), 2500);
}

TEST(PrintLayoutTest, ToRightEndsOneIWidthLeftOfX) {
    RecordingSurface surface;
    // Trailing blanks are dropped, so "abc" is 300 wide and ends one character short of 5000, at
    // 4900, starting at 4600; "d" ends at 5900, which becomes the current x.
    PrintLayout::ToRight(surface, "abc  ", 5000, 700);
    PrintLayout::ToRight(surface, "d", 6000, 0);
    ExpectTexts(surface, {{"abc", 4600, 700}, {"d", 5800, 700}});
    EXPECT_EQ(surface.CurrentX(), 5900);
}

TEST(PrintLayoutTest, ToRightOfABlankTextDrawsNothingAndKeepsThePosition) {
    // An empty text and one of blanks alone are both ignored, with the current position left as it
    // was.
    for (const char* blank : {"", "   "}) {
        RecordingSurface surface;
        surface.SetCurrentX(123);
        surface.SetCurrentY(456);
        PrintLayout::ToRight(surface, blank, 5000, 700);
        EXPECT_TRUE(surface.Texts().empty());
        EXPECT_EQ(surface.CurrentX(), 123);
        EXPECT_EQ(surface.CurrentY(), 456);
    }
}

TEST(PrintLayoutTest, CenterPlacesTheTrimmedTextInTheMiddleOfTheBox) {
    struct Case {
        const char* text;
        double x1, x2, y1, y2;
        Placed expected;
    };
    const std::vector<Case> cases = {
        {"ab  ", 1000, 2000, 500, 900, {"ab", 1400, 600}},
        {"ab", 1000, 2000, 700, 700, {"ab", 1400, 700}},                     // no height: top at y1
        {"abcdefghijkl", 1000, 2000, 500, 900, {"abcdefghijkl", 900, 600}},  // wider than the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingSurface surface;
        PrintLayout::Center(surface, c.text, c.x1, c.x2, c.y1, c.y2);
        ExpectTexts(surface, {c.expected});
    }
}

TEST(PrintLayoutTest, ArrowDrawsShaftAndHeadFromTheTip) {
    using Direction = PrintLayout::ArrowDirection;
    struct End {
        double x, y;
    };
    struct Case {
        Direction direction;
        std::array<End, 3> ends;  // shaft, head, head; size 101 has half 50
    };
    const std::vector<Case> cases = {
        {Direction::Up, {{{1000, 2101}, {950, 2050}, {1050, 2050}}}},
        {Direction::Right, {{{899, 2000}, {950, 1950}, {950, 2050}}}},
        {Direction::Down, {{{1000, 1899}, {950, 1950}, {1050, 1950}}}},
        {Direction::Left, {{{1101, 2000}, {1050, 1950}, {1050, 2050}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        RecordingSurface surface;
        // Each of the three lines starts at the tip (1000, 2000); the shaft runs the full size
        // away from the tip and each head stroke half the size on both axes.
        PrintLayout::Arrow(surface, c.direction, 1000, 2000, 101);
        ASSERT_EQ(surface.Lines().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& line = surface.Lines()[i];
            EXPECT_EQ(line.x1, 1000);
            EXPECT_EQ(line.y1, 2000);
            EXPECT_EQ(line.x2, c.ends[i].x);
            EXPECT_EQ(line.y2, c.ends[i].y);
            EXPECT_EQ(line.color, kBlack);
        }
    }
    RecordingSurface surface;
    // A direction value outside the four named ones draws no line at all.
    PrintLayout::Arrow(surface, static_cast<Direction>(5), 1000, 2000, 100);
    EXPECT_TRUE(surface.Lines().empty());
}

// WrappText into a box from x 1000 to 2000 (ten characters), from y 500.
RecordingSurface Wrapped(const std::string& text, double down = 5000, double lineSpace = 0,
                         double right = 2000) {
    // The defaults leave room for many lines and use the text height as the line step.
    RecordingSurface surface;
    PrintLayout::WrappText(surface, text, 1000, 500, right, down, lineSpace);
    return surface;
}

TEST(WrappTextTest, PlacesWordsLineByLine) {
    struct Case {
        std::string text;
        double down;
        double lineSpace;
        std::vector<Placed> expected;
    };
    // Each result begins with a lone blank at 1000 and the words follow from 1100. A nonzero
    // lineSpace replaces the height 200 as the step, so "cd" goes to 500 + 300 = 800. "three "
    // would end at 1900 + 600 = 2500, past 2000, so it opens the next line, and "four" ends
    // exactly at 2000. The alphabet fills nine characters after the blank, then ten a line.
    const std::vector<Case> cases = {
        {"abc   ", 5000, 0, {{" ", 1000, 500}, {"abc", 1100, 500}}},
        {"ab\r\ncd", 5000, 0, {{" ", 1000, 500}, {"ab", 1100, 500}, {"cd", 1000, 700}}},
        {"ab\r\ncd", 5000, 300, {{" ", 1000, 500}, {"ab", 1100, 500}, {"cd", 1000, 800}}},
        {"one two three four",
         5000,
         0,
         {{" ", 1000, 500},
          {"one ", 1100, 500},
          {"two ", 1500, 500},
          {"three ", 1000, 700},
          {"four", 1600, 700}}},
        // The next line would start at 700, below the box.
        {"one two three four",
         600,
         0,
         {{" ", 1000, 500}, {"one ", 1100, 500}, {"two ", 1500, 500}}},
        // Without a space the break characters are looked for one kind after
        // the other: "." before ",".
        {"ab,cd.ef", 5000, 0, {{" ", 1000, 500}, {"ab,cd.", 1100, 500}, {"ef", 1700, 500}}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         5000,
         0,
         {{" ", 1000, 500},
          {"ABCDEFGHI", 1100, 500},
          {"JKLMNOPQRS", 1000, 700},
          {"TUVWXYZ", 1000, 900}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " down " + std::to_string(c.down));
        // Each case is traced with its text and bottom so a failing case can be told apart.
        ExpectTexts(Wrapped(c.text, c.down, c.lineSpace), c.expected);
    }
}

// The text as it should come out: the leading space, no trailing spaces, no
// line ends.
std::string ExpectedCharacters(const std::string& text) {
    // An all-blank text gives npos, which plus one is 0, so only the leading blank remains; each
    // "\r\n" pair is then removed.
    std::string expected = " " + text.substr(0, text.find_last_not_of(' ') + 1);
    for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.erase(at, 2);
    return expected;
}

TEST(WrappTextTest, LosesNoCharacterAndPassesTheRightEdgeOnlyWithOneWideCharacter) {
    struct Case {
        std::string text;
        double right;
    };
    // The last case has a right edge only 50 past the left, so no character fits and each one, the
    // leading blank too, is drawn alone at the left edge 1000.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 2000},
        {"short WORDTHATISFARTOOLONGFORTHEBOX, then more", 2000},
        {"STOWAGE.PLAN.WITHOUT.SPACES.FROM.BAPLIE", 2000},
        {"a\r\nVERYLONGLINEAFTERABREAK\r\nz  ", 1550},
        {"XYZ", 1050},  // every character alone is wider than the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The bottom is far enough down that no line is dropped, so every character must come out.
        const RecordingSurface surface = Wrapped(c.text, 100000, 0, c.right);
        std::string printed;
        for (const Drawn& drawn : surface.Texts()) {
            printed += drawn.text;
            const double end = drawn.x + surface.TextWidth(drawn.text);
            // Pieces longer than one character must end within the right edge; a single character
            // may pass it only when it starts at the left edge, where it cannot go anywhere else.
            if (drawn.text.size() > 1) {
                EXPECT_LE(end, c.right) << drawn.text;
            } else {
                EXPECT_TRUE(end <= c.right || drawn.x == 1000) << drawn.text;
            }
        }
        EXPECT_EQ(printed, ExpectedCharacters(c.text));
    }
}

TEST(WrappTextTest, PrintsNothingBelowTheBox) {
    // With the bottom at 800 only the lines at 500 and 700 fit; the next would start at 900.
    const RecordingSurface surface = Wrapped("ABCDEFGHIJKLMNOPQRSTUVWXYZ and many more words", 800);
    ASSERT_FALSE(surface.Texts().empty());
    for (const Drawn& drawn : surface.Texts()) EXPECT_LE(drawn.y, 800) << drawn.text;
    EXPECT_EQ(surface.Texts().back().y, 700);
}

// Header lines "H0" to "H27", with the sender's line empty.
std::vector<std::string> HeaderLines() {
    // Twenty-eight lines are made so that every index the header reads exists.
    std::vector<std::string> lines;
    for (int i = 0; i < 28; ++i) lines.push_back("H" + std::to_string(i));
    lines[0].clear();
    return lines;
}

TEST(PageHeaderTest, DrawsHeaderAndFooterOfThePage) {
    const std::vector<std::string> lines = HeaderLines();
    // A file name, version, print date, time and a page count of 5.
    const PageHeaderTexts texts{lines, "PLAN.EDI", "1.0.0", "13/12/2026", "13:51", 5};
    RecordingSurface surface;  // 16118 x 11186
    surface.SetDrawWidth(3);
    // The pen set here is not the one the header's lines are expected to use; they must come out
    // solid, one wide and black.
    surface.SetDrawStyle(PenStyle::Dotted);
    PrintLayout::Header(surface, 2, "Container List", texts);

    // The rows step 202 twips down from 300, and the footer texts sit at 10586, 600 above the
    // page's bottom of 11186.
    const double middle = 5756;  // 16118 / 2.8, rounded
    // Right-aligned texts end one "i" left of 15218.
    const auto right = [](const std::string& text) { return 15118 - 100.0 * text.size(); };
    const std::string page = "Page : 2 of  5";
    const std::vector<Placed> expected = {
        {"H2", middle, 300},
        {page, right(page), 300},
        {"H1", 900, 502},
        {"H13", middle, 502},
        {"H21", right("H21"), 502},
        {"H5", 900, 704},
        {"H12", middle, 704},
        {"H18", right("H18"), 704},
        {"H11", 900, 906},
        {"H26", middle, 906},
        {"H25", right("H25"), 906},
        {"H22", 900, 1108},
        {"H15", middle, 1108},
        {"H23", right("H23"), 1108},
        {"Container List", 2900, 1310},
        {"File :  PLAN.EDI", right("File :  PLAN.EDI"), 1310},
        {"Version : 1.0.0", right("Version : 1.0.0"), 10586},
        {"Printed by Quaymark : 13/12/2026  13:51", 900, 10586},
    };
    ExpectTexts(surface, expected);

    ASSERT_EQ(surface.Lines().size(), 2u);
    for (const auto& [line, y] :
         {std::pair{surface.Lines()[0], 1560.0}, {surface.Lines()[1], 10536.0}}) {
        EXPECT_EQ(line.x1, 900);
        EXPECT_EQ(line.x2, 15218);
        EXPECT_EQ(line.y1, y);
        EXPECT_EQ(line.y2, y);
        EXPECT_EQ(line.color, kBlack);
        EXPECT_EQ(line.pen.width, 1);
        EXPECT_EQ(line.pen.style, PenStyle::Solid);
    }
    // The header leaves the current y at 1700, below its rule, for what is printed next.
    EXPECT_EQ(surface.CurrentY(), 1700);
}

TEST(PrintLayoutTest, ShortenedEndsWithTheEllipsisWithinTheWidth) {
    RecordingSurface surface;  // 100 twips a character
    // Nine characters fit 900 exactly; at 899 only eight fit, so seven letters and the ellipsis
    // are kept.
    EXPECT_EQ(PrintLayout::Shortened(surface, "Rotterdam", 900), "Rotterdam");
    EXPECT_EQ(PrintLayout::Shortened(surface, "Rotterdam", 899), "Rotterd\x85");
    // Five characters fit 500: "New " and the ellipsis, and the blank before the ellipsis is
    // dropped as well.
    EXPECT_EQ(PrintLayout::Shortened(surface, "New York", 500), "New\x85");  // no blank before it
    EXPECT_EQ(PrintLayout::Shortened(surface, "Rotterdam", 100), "\x85");
    // At 100 only the ellipsis fits, and below that nothing at all.
    EXPECT_EQ(PrintLayout::Shortened(surface, "Rotterdam", 99), "");
}

// The title row ends at 15218 less one "i": 15118 on the recording surface.
TEST(PrintLayoutTest, TheTitleRowKeepsTitleAndFileApart) {
    struct Case {
        std::string name;
        std::size_t titleLength;
        std::size_t fileNameLength;
        double titleX;
        std::size_t titleShown;  // characters, the ellipsis included
        std::size_t fileShown;
    };
    // Rooms: 15118 - 2900 = 12218 from the title column, 14218 from the left
    // margin; the file keeps at least a quarter of that, 3554 (35 characters);
    // 240 twips stay between the two.
    const std::vector<Case> cases = {
        {"both fit where they belong", 60, 40, 2900, 60, 48},
        {"the title starts further left", 100, 30, 15118 - 3800 - 240 - 10000, 100, 38},
        {"the file name gives way first", 90, 80, 900, 90, 8 + 41},
        {"then the title is shortened", 140, 80, 900, 140 - 35 - 1, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface;
        const std::string title(c.titleLength, 'T');
        const std::string file(c.fileNameLength, 'f');
        const PrintLayout::TitleRow row = PrintLayout::PlaceTitleRow(surface, title, file, 15218);
        EXPECT_EQ(row.titleX, c.titleX);
        EXPECT_EQ(row.title.size(), c.titleShown);
        EXPECT_EQ(row.file.size(), c.fileShown);
        // The ellipsis appears only when a text was shortened; the file text counts its
        // eight-character label.
        EXPECT_EQ(row.title.back() == '\x85', c.titleShown < c.titleLength);
        EXPECT_EQ(row.file.back() == '\x85', c.fileShown < c.fileNameLength + 8);
        EXPECT_EQ(row.file.substr(0, 8), "File :  ");
        // The title ends a gap before the file text starts.
        EXPECT_LE(row.titleX + 100.0 * row.title.size() + 240, 15118 - 100.0 * row.file.size());
    }
}

TEST(PageHeaderTest, LongHeaderTextsAreShortenedBeforeTheNextColumn) {
    std::vector<std::string> lines = HeaderLines();
    lines[11] = "Document number : " + std::string(60, 'D');
    lines[26] = "Loading voyage number : " + std::string(80, 'V');
    lines[25] = "Vessel name : " + std::string(70, 'N');
    const PageHeaderTexts texts{lines, "PLAN.EDI", "1.0.0", "13/12/2026", "13:51", 5};
    RecordingSurface surface;
    PrintLayout::Header(surface, 1, "Container List", texts);

    std::vector<const Drawn*> row;
    for (const Drawn& text : surface.Texts())
        if (text.y == 906) row.push_back(&text);
    ASSERT_EQ(row.size(), 3u);
    // Middle column at 5756; the vessel name keeps half the room right of it.
    EXPECT_EQ(row[0]->x, 900);
    EXPECT_EQ(row[1]->x, 5756);
    // The vessel name gets at most half of 15118 - 5756 = 9362, 4681 twips, so at most 46
    // characters.
    EXPECT_LE(100.0 * row[2]->text.size(), (15118 - 5756) / 2);
    EXPECT_LE(900 + 100.0 * row[0]->text.size() + 240, 5756);
    EXPECT_LE(5756 + 100.0 * row[1]->text.size() + 240, row[2]->x);
    // Each of the three is shortened but still keeps more than twenty characters.
    for (const Drawn* text : row) {
        EXPECT_EQ(text->text.back(), '\x85') << text->text;
        EXPECT_GT(text->text.size(), 20u) << text->text;
    }
    // The right text is still right-aligned after shortening, ending at 15118.
    EXPECT_EQ(row[2]->x + 100.0 * row[2]->text.size(), 15118);
}

}  // namespace
}  // namespace quaymark
