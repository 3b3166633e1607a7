/*
 * Checks RecordingSurface, which measures text by font size, moves a text cursor, and records each
 * text, line and circle with the page, pen, colour and font current when it was drawn, along with
 * document calls such as Cls, KillDoc and EndDoc.
 */
#include "reports/recording_surface.h"

#include <gtest/gtest.h>

namespace quaymark {
namespace {

TEST(RecordingSurfaceTest, MetricsFollowTheFontSizeOnly) {
    RecordingSurface surface;
    EXPECT_DOUBLE_EQ(surface.TextWidth("abcd"), 400);
    EXPECT_DOUBLE_EQ(surface.TextHeight("Wg"), 200);
    surface.SetFont({"Tahoma", 10, true, true, true});
    EXPECT_DOUBLE_EQ(surface.TextWidth("abcd"), 500);
    EXPECT_DOUBLE_EQ(surface.TextHeight("Wg"), 250);
}

TEST(RecordingSurfaceTest, PrintStaysOnTheLineAndNewLineStartsTheNext) {
    RecordingSurface surface;
    surface.SetCurrentX(900);
    surface.SetCurrentY(300);
    surface.Print("ab");
    surface.Print("c");
    surface.NewLine();
    surface.Print("d");
    ASSERT_EQ(surface.Texts().size(), 3u);
    // Worked cursor: ab starts at 900 and is 200 wide, so c starts at 1100. NewLine returns x to 0
    // and moves y by 200 from 300 to 500, and after d the cursor sits at 100.
    EXPECT_EQ(surface.Texts()[1].x, 1100);
    EXPECT_EQ(surface.Texts()[1].y, 300);
    EXPECT_EQ(surface.Texts()[2].x, 0);
    EXPECT_EQ(surface.Texts()[2].y, 500);
    EXPECT_EQ(surface.CurrentX(), 100);
}

TEST(RecordingSurfaceTest, DrawingsKeepTheirPenColourFontAndPage) {
    RecordingSurface surface(12000, 8000);
    surface.SetDrawWidth(2);
    surface.SetDrawStyle(PenStyle::Dotted);
    surface.SetFill(FillStyle::Cross);
    surface.SetFillColor(0x0000FF);
    surface.Line(1, 2, 3, 4, kGridGrey, LineShape::Box);
    surface.NewPage();
    surface.SetForeColor(0x00FF00);
    surface.SetFont({"Arial", 8, true, false, false});
    surface.Print("x");
    surface.Circle(10, 20, 30, kBlack, 0.5, 1.5, 2);

    ASSERT_EQ(surface.Lines().size(), 1u);
    const auto& line = surface.Lines()[0];
    // Lines drawn before NewPage are on page 0. The pen is captured at drawing time, so changes
    // made later do not reach it.
    EXPECT_EQ(line.page, 0);
    EXPECT_EQ(line.x2, 3);
    EXPECT_EQ(line.y2, 4);
    EXPECT_EQ(line.color, kGridGrey);
    EXPECT_EQ(line.shape, LineShape::Box);
    EXPECT_EQ(line.pen, (RecordingSurface::Pen{2, PenStyle::Dotted, FillStyle::Cross, 0x0000FF}));

    ASSERT_EQ(surface.Texts().size(), 1u);
    EXPECT_EQ(surface.Texts()[0].page, 1);
    EXPECT_TRUE(surface.Texts()[0].font.bold);
    EXPECT_EQ(surface.Texts()[0].color, 0x00FF00u);

    ASSERT_EQ(surface.Circles().size(), 1u);
    EXPECT_EQ(surface.Circles()[0].page, 1);
    EXPECT_EQ(surface.Circles()[0].radius, 30);
    EXPECT_EQ(surface.Circles()[0].endRadians, 1.5);
    EXPECT_EQ(surface.Circles()[0].aspect, 2);
    EXPECT_EQ(surface.ScaleWidth(), 12000);
    EXPECT_EQ(surface.ScaleHeight(), 8000);
}

TEST(RecordingSurfaceTest, ClsForgetsThePageAndTheDocumentCallsAreKept) {
    RecordingSurface surface;
    surface.SetCurrentX(500);
    surface.Print("gone");
    surface.Line(0, 0, 1, 1, kBlack);
    // Cls drops what was recorded and resets x, but only counts itself; the document has not ended
    // until EndDoc, and KillDoc is recorded separately.
    surface.Cls();
    EXPECT_TRUE(surface.Texts().empty());
    EXPECT_TRUE(surface.Lines().empty());
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_EQ(surface.ClsCount(), 1);
    EXPECT_FALSE(surface.Ended());
    surface.KillDoc();
    surface.EndDoc();
    EXPECT_TRUE(surface.Killed());
    EXPECT_TRUE(surface.Ended());
}

}  // namespace
}  // namespace quaymark
