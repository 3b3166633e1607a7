/*
 * Checks the small text helpers for paths, colons, leading control bytes, two-letter code lists
 * and ASCII-only case handling.
 */
#include "platform/text_helpers.h"

#include <gtest/gtest.h>

namespace quaymark {
namespace {

// Either slash cuts the path at its last separator; no separator gives an empty folder, and a
// trailing one gives an empty name.
TEST(TextHelpers, CutPathsAtEitherSeparator) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    };
    const Case cases[] = {
        {"/home/user/plan.edi", "plan.edi", "/home/user"},
        {"C:\\Plans\\plan.edi", "plan.edi", "C:\\Plans"},
        {"mixed/dir\\plan.edi", "plan.edi", "mixed/dir"},
        {"plan.edi", "plan.edi", ""},
        {"/home/user/", "", "/home/user"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    }
}

TEST(TextHelpers, TextAfterLastColon) {
    EXPECT_EQ(TextAfterLastColon("Place of departure : NLRTM"), " NLRTM");
    EXPECT_EQ(TextAfterLastColon("a:b:c"), "c");
    EXPECT_EQ(TextAfterLastColon("no colon"), "");
    EXPECT_EQ(TextAfterLastColon("ends:"), "");
}

// Only leading bytes below blank are dropped, so a blank stops the strip; high bytes such as 0xE9
// are not taken for controls.
TEST(TextHelpers, StripLeadingControlKeepsHighBytes) {
    EXPECT_EQ(StripLeadingControl("\r\n\t\x01UNB"), "UNB");
    EXPECT_EQ(StripLeadingControl("\r\n \r\nX"), " \r\nX");
    EXPECT_EQ(StripLeadingControl("\xE9t\xE9"), "\xE9t\xE9");
    EXPECT_EQ(StripLeadingControl("\n\n"), "");
}

TEST(TextHelpers, CodeIndexComparesWholePairsOnly) {
    struct Case {
        const char* codes;
        const char* code;
        int index;
    };
    // The index is 1-based over whole pairs and 0 when the code is absent; PR spans the GP and RF
    // pairs so it misses, and matching keeps case.
    const Case cases[] = {
        {"GPRFOT", "RF", 2}, {"GPRFOT", "PR", 0}, {"GPRFOT", "GP", 1}, {"GPRFOT", "OT", 3},
        {"GPRFOT", "rf", 0}, {"", "RF", 0},       {"GPRFOT", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeIndex(c.codes, c.code), c.index) << c.codes << " " << c.code;
}

TEST(TextHelpers, CaseIgnoredForAsciiLettersOnly) {
    EXPECT_TRUE(EqualsNoCase("Recent", "rECENT"));
    EXPECT_FALSE(EqualsNoCase("Recent", "Recent0"));
    EXPECT_FALSE(EqualsNoCase("\xE9", "\xC9"));
    EXPECT_TRUE(StartsWithNoCase("UNB+UNOA", "unb+"));
    EXPECT_FALSE(StartsWithNoCase("UN", "UNB"));
    EXPECT_EQ(ToUpperAscii("nlrtm-\xE9"), "NLRTM-\xE9");
    // Only spaces are trimmed, so a tab stops the trim at the end, and a text of blanks alone
    // becomes empty.
    EXPECT_EQ(TrimBlanks("  NLRTM \t "), "NLRTM \t");
    EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace quaymark
