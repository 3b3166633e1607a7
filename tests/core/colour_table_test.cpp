/*
 * Tests the colour handling used when plans are drawn. This covers the default colour table,
 * ending in white at index 40, and parsing stored values made of a pattern digit followed by a
 * hexadecimal colour. It also covers loading and saving the table through "<n>Patern" keys in a
 * Colors section of Settings. CriterionValues ranks the sorted distinct values of a field into
 * colour indices. Legend drawing and the colour setup's hit testing and swatch drawing are checked
 * through RecordingSurface.
 */
#include "plans/colour_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/colour_criteria.h"
#include "plans/colour_setup_drawing.h"
#include "plans/legend_list.h"
#include "platform/settings.h"
#include "reports/recording_surface.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

TEST(ColourTable, DefaultsAreSolidThenDiagonalsThenCrossesWithWhiteLast) {
    const ColourTable table = DefaultColourTable();
    EXPECT_EQ(table[0], (ColourEntry{0xBEBE, FillStyle::Solid}));
    EXPECT_EQ(table[12], (ColourEntry{0x3E3EFD, FillStyle::Solid}));
    EXPECT_EQ(table[14], (ColourEntry{0xFD0000, FillStyle::UpwardDiagonal}));
    EXPECT_EQ(table[22], (ColourEntry{0xFDFD5E, FillStyle::DownwardDiagonal}));
    EXPECT_EQ(table[39], (ColourEntry{0xFD, FillStyle::Cross}));
    EXPECT_EQ(table[40], (ColourEntry{kWhite, FillStyle::Solid}));
}

TEST(ColourTable, StoredValuesReadAsPatternDigitAndHexadecimalColour) {
    struct Case {
        std::string_view stored;
        ColourEntry entry;
    };
    // The first character picks the pattern (0 Solid, 5 DownwardDiagonal, 6 Cross, 7
    // DiagonalCross) and the rest is read as hexadecimal. "00" reads as white, a non-digit pattern
    // falls back to Solid, lowercase hex is accepted and an unreadable colour gives 0.
    for (const Case& c :
         {Case{"0BEBE", {0xBEBE, FillStyle::Solid}}, Case{"6FD", {0xFD, FillStyle::Cross}},
          Case{"00", {kWhite, FillStyle::Solid}},
          Case{"7ffeedd", {0xFFEEDD, FillStyle::DiagonalCross}},
          Case{"X12", {0x12, FillStyle::Solid}}, Case{"5XYZ", {0, FillStyle::DownwardDiagonal}}}) {
        EXPECT_EQ(ParseStoredColour(c.stored), c.entry) << c.stored;
    }
    // Writing uses capital hex digits with no padding after the pattern digit.
    EXPECT_EQ(StoredColourValue({0xBEBE, FillStyle::Solid}), "0BEBE");
    EXPECT_EQ(StoredColourValue({0xFD, FillStyle::Cross}), "6FD");
}

class StoredColourTableTest : public ::testing::Test {
  protected:
    // Each test gets a fresh folder, so the settings file starts absent unless a test writes one.
    TempFolder folder;
    Settings settings{folder.File("Quaymark.Ini")};
};

TEST_F(StoredColourTableTest, NoColorsSectionGivesTheDefaults) {
    EXPECT_EQ(LoadColourTable(settings), DefaultColourTable());
}

// Keys 0 and 1 are read. Key 2 is missing, so reading stops there and 3Patern is ignored; entries
// 2 to 40 keep their defaults.
TEST_F(StoredColourTableTest, ReadingStopsAtTheFirstMissingKey) {
    folder.Write("Quaymark.Ini", "[Colors]\r\n0Patern=6FD\r\n1Patern=00\r\n3Patern=2ABCDEF\r\n");
    const ColourTable table = LoadColourTable(settings);
    const ColourTable defaults = DefaultColourTable();
    EXPECT_EQ(table[0], (ColourEntry{0xFD, FillStyle::Cross}));
    EXPECT_EQ(table[1], (ColourEntry{kWhite, FillStyle::Solid}));
    for (int i = 2; i <= 40; ++i) EXPECT_EQ(table[i], defaults[i]) << i;
}

// Solid black is saved as "00", which parses as white, so it does not survive a round trip, unlike
// entry 5.
TEST_F(StoredColourTableTest, ASavedTableReadsBackAndSolidBlackComesBackWhite) {
    ColourTable table = DefaultColourTable();
    table[5] = {0x123456, FillStyle::Vertical};
    table[7] = {kBlack, FillStyle::Solid};
    ASSERT_TRUE(SaveColourTable(settings, table).Ok());
    EXPECT_NE(folder.Read("Quaymark.Ini").find("7Patern=00"), std::string::npos);
    const ColourTable read = LoadColourTable(settings);
    EXPECT_EQ(read[5], table[5]);
    EXPECT_EQ(read[7], (ColourEntry{kWhite, FillStyle::Solid}));
    EXPECT_EQ(read[39], table[39]);
}

// Values(7) holds heights, Values(0) holds discharge ports and Values(6) is empty for these
// containers. Empty values are left out, and ColourIndex is the rank in the sorted list. An empty
// value, an unknown value or a negative criterion gives −1. Capacity matches the number of stowed
// containers here and in the next test.
TEST(CriterionValues, RanksAreTheSortedDistinctValuesOfTheField) {
    CargoStore store;
    Stow(store, "001", "02", "82", {{FieldHeight, "9.6"}, {FieldDischargePort, "NLRTM"}});
    Stow(store, "001", "04", "82", {{FieldHeight, "8.6"}, {FieldDischargePort, "BEANR"}});
    Stow(store, "001", "06", "82", {{FieldHeight, "9.6"}, {FieldDischargePort, ""}});
    const CriterionValues values(store);
    EXPECT_EQ(values.Values(7), (std::vector<std::string>{"8.6", "9.6"}));
    EXPECT_EQ(values.Values(0), (std::vector<std::string>{"BEANR", "NLRTM"}));
    EXPECT_TRUE(values.Values(6).empty());
    EXPECT_EQ(values.Capacity(), 3);
    EXPECT_EQ(values.ColourIndex(7, "9.6"), 1);
    EXPECT_EQ(values.ColourIndex(0, "BEANR"), 0);
    EXPECT_EQ(values.ColourIndex(0, ""), -1);
    EXPECT_EQ(values.ColourIndex(0, "DEHAM"), -1);
    EXPECT_EQ(values.ColourIndex(-1, "BEANR"), -1);
}

TEST(CriterionValues, RanksPastTheTableAreDrawnWhite) {
    CargoStore store;
    for (int i = 0; i < 45; ++i) {
        // Zero-padding the number (P00 to P44) makes the string order match the numeric order, so
        // P44 ranks 44.
        const std::string port = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        Stow(store, "001", "02", "82", {{FieldDischargePort, port}});
    }
    const CriterionValues values(store);
    const ColourTable table = DefaultColourTable();
    EXPECT_EQ(values.Capacity(), 45);
    EXPECT_EQ(values.ColourIndex(0, "P44"), 44);
    // Rank 44 lies past table index 39, so it draws with the kNoColour entry, the same as −1.
    EXPECT_EQ(DrawingColour(table, values.ColourIndex(0, "P44")), table[kNoColour]);
    EXPECT_EQ(DrawingColour(table, values.ColourIndex(0, "P39")), table[39]);
    EXPECT_EQ(DrawingColour(table, -1), table[kNoColour]);
}

TEST(Legend, TheFullPlanKeysValuesByLetterAndNoColoursShowsNothing) {
    CargoStore store;
    Stow(store, "001", "02", "82", {{FieldDischargePort, "NLRTM"}});
    Stow(store, "001", "04", "82", {{FieldDischargePort, "GBFXT"}});
    const CriterionValues values(store);
    const ColourTable colours = DefaultColourTable();
    // With the full-plan flag each sorted value gets a letter key, A for GBFXT and B for NLRTM;
    // without it the bare values are listed.
    EXPECT_EQ(LegendTexts({values, colours, 0, true}),
              (std::vector<std::string>{"A- GBFXT", "B- NLRTM"}));
    EXPECT_EQ(LegendTexts({values, colours, 0, false}),
              (std::vector<std::string>{"GBFXT", "NLRTM"}));
    RecordingSurface none;
    // Criterion −1 means no colouring, and the legend shows only a notice.
    DrawLegendList(none, {values, colours, -1, false});
    EXPECT_EQ(none.TextStrings(), (std::vector<std::string>{"Nothing to display"}));
    RecordingSurface ports;
    DrawLegendList(ports, {values, colours, 0, false});
    ASSERT_EQ(ports.Lines().size(), 2u);
    EXPECT_EQ(ports.Lines()[1].y1, 260 + 40);
    EXPECT_EQ(ports.Lines()[1].pen.fillColor, colours[1].colour);
    // Two rows give a height of 2800, while twelve rows give 280 each.
    EXPECT_EQ(LegendListHeight(2), 2800);
    RecordingSurface fullKey;
    DrawLegendKey(fullKey, true);
    EXPECT_NE(fullKey.FindText("40'in odd bay"), nullptr);
    // The "40'in odd bay" label sits eleven rows down: 60 + 10 × 200. LegendKeyHeight(true) must
    // reach at least one more row.
    EXPECT_EQ(fullKey.FindText("40'in odd bay")->y, 60 + 10 * 200);
    EXPECT_LE(60 + 11 * 200, LegendKeyHeight(true));
    RecordingSurface bayKey;
    DrawLegendKey(bayKey, false);
    EXPECT_NE(bayKey.FindText(" HC"), nullptr);
    EXPECT_EQ(bayKey.Circles().size(), 1u);
    EXPECT_EQ(LegendListHeight(12), 12 * 280);
}

TEST(ColourSetup, ClicksFindTheSwatchAndThePatternSample) {
    struct Case {
        double x, y;
        int swatch;
        FillStyle pattern;
    };
    // x 500 and 1500 fall in the same swatch but select different pattern samples. x 50 is outside
    // any swatch yet still maps to a pattern. y 16200 lies below all swatches.
    for (const Case& c :
         {Case{500, 150, 0, FillStyle::Solid}, Case{500, 500, 1, FillStyle::UpwardDiagonal},
          Case{1500, 500, 1, FillStyle::DiagonalCross}, Case{1500, 900, 2, FillStyle::Horizontal},
          Case{50, 900, -1, FillStyle::DownwardDiagonal}, Case{500, 16200, -1, FillStyle::Solid}}) {
        EXPECT_EQ(SwatchAt(c.x, c.y), c.swatch) << c.x << "," << c.y;
        EXPECT_EQ(PatternAt(c.x, c.y), c.pattern) << c.x << "," << c.y;
    }
    RecordingSurface surface;
    // With swatch 2 selected, exactly one line is drawn with pen width 3.
    DrawColourSwatches(surface, DefaultColourTable(), 2);
    EXPECT_NE(surface.FindText("Quaymark_39"), nullptr);
    const auto thick = std::count_if(surface.Lines().begin(), surface.Lines().end(),
                                     [](const auto& l) { return l.pen.width == 3; });
    EXPECT_EQ(thick, 1);
}

}  // namespace
}  // namespace quaymark::test
