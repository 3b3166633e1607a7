#include "platform/windows1252.h"

#include <gtest/gtest.h>

namespace quaymark {
namespace {

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(Windows1252, ConvertsTheCodePageCharacters) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"NLRTM", "NLRTM"},
        {"\x80", "\u20AC"},            // euro sign
        {"\x8A\x9A", "\u0160\u0161"},  // S with caron
        {"\x96\x97", "\u2013\u2014"},  // dashes
        {"\x9F", "\u0178"},
        {"\xA0", "\u00A0"},
        {"Caf\xE9", "Caf\u00E9"},
        {"\xFF", "\u00FF"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined, kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(Windows1252, OutsideTheCodePageOrMalformedBecomesQuestionMark) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"\u4E2D", "?"},            // CJK
        {"a\U0001F600b", "a?b"},    // outside the BMP
        {"\xC2\x80", "?"},          // the C1 control, not the euro sign
        {"\xC3", "?"},              // cut short at the end
        {"\xC3x", "?x"},            // cut short before a letter
        {"\x80", "?"},              // stray continuation byte
        {"\xC0\xAF", "??"},         // overlong
        {"\xED\xA0\x80", "?"},      // surrogate
        {"\xF4\x90\x80\x80", "?"},  // beyond U+10FFFF
        {"\xE2\x82", "?"},          // euro sign cut short
        {"\xFF", "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace quaymark
