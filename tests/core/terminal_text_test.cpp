/*
 * Checks that ForTerminal turns file text into plain terminal text: CR LF becomes LF, a lone CR is
 * dropped, other control bytes and DEL appear as \x escapes while tab stays, and high bytes are
 * read as Windows-1252 and written as UTF-8, with the unmapped ones escaped.
 */
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

namespace quaymark::test {
namespace {

TEST(TerminalText, ControlBytesFromAFileCannotReachTheTerminal) {
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"lines keep their breaks", "Sender : A\r\nRecipient : B\r\n",
         "Sender : A\nRecipient : B\n"},
        {"an escape sequence in the sender", "Sender : \x1B]0;owned\x07X",
         "Sender : \\x1B]0;owned\\x07X"},
        {"a bare CR cannot overwrite the line", "ok\rFAKE", "okFAKE"},
        {"DEL and tab", std::string("a\x7F\tb"), "a\\x7F\tb"},
        {"Windows-1252 letters become UTF-8", "Gda\xF1sk \x80", "Gda\xC3\xB1sk \xE2\x82\xAC"},
        {"bytes without a 1252 meaning are C1 controls", "x\x81y\x9D", "x\\x81y\\x9D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ForTerminal(c.text), c.shown);
    }
}

}  // namespace
}  // namespace quaymark::test
