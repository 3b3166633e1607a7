/*
 * Checks that a page setup written with WritePageSetup comes back from ReadPageSetup through a new
 * Settings object on the same Quaymark.Ini. Values that ReadPageSetup cannot parse must leave the
 * defaults in place.
 */
#include "session/page_setup_settings.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace quaymark::test {
namespace {

TEST(PageSetupSettings, AChoiceComesBackAfterARestart) {
    TempFolder folder;
    Settings settings(folder.File("Quaymark.Ini"));
    // A file that has not been written yet gives the default choice.
    EXPECT_EQ(ReadPageSetup(settings), PageSetupChoice{});

    PageSetupChoice letter;
    letter.paper = "Letter";
    letter.landscape = true;
    letter.marginLeft = 720;
    letter.marginTop = 0;
    letter.marginRight = 1440;
    letter.marginBottom = 567;
    EXPECT_TRUE(WritePageSetup(settings, letter).Ok());
    // A new Settings object on the same file reads the choice as it would be read after a restart.
    EXPECT_EQ(ReadPageSetup(Settings(folder.File("Quaymark.Ini"))), letter);
}

TEST(PageSetupSettings, UnreadableValuesKeepTheDefaults) {
    const struct {
        const char* margins;
        bool read;
    } cases[] = {{"1,2,3,4", true},        {" 10 , 20 ,30, 40 ", true}, {"1,2,3", false},
                 {"1,2,3,4,5", false},     {"-1,2,3,4", false},         {"a,b,c,d", false},
                 {"99999999,0,0,0", false}};
    // Margins are taken only as exactly four non-negative numbers, and spaces around them are
    // allowed; an oversized number is refused too. The empty paper and the unknown orientation
    // fall back to A4 and portrait in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margins);
        TempFolder folder;
        folder.Write(
            "Quaymark.Ini",
            std::string("[Config]\r\nPagePaper=\r\nPageOrientation=sideways\r\nPageMargins=") +
                c.margins + "\r\n");
        const PageSetupChoice choice = ReadPageSetup(Settings(folder.File("Quaymark.Ini")));
        EXPECT_EQ(choice.paper, "A4");
        EXPECT_FALSE(choice.landscape);
        // Whether the left margin left its default shows whether the margins line was taken.
        EXPECT_EQ(choice.marginLeft != PageSetupChoice{}.marginLeft, c.read);
    }
}

}  // namespace
}  // namespace quaymark::test
