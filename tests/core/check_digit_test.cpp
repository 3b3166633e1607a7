#include "store/reference_data.h"

#include <gtest/gtest.h>

namespace quaymark {
namespace {

struct CheckDigitCase {
    const char* id;
    const char* expected;
};

// Expected digits worked out by hand from the ISO 6346 letter values and
// weights 2^0 .. 2^9 (AAAA000000: 10 x (1+2+4+8) = 150, 150 mod 11 = 7).
const CheckDigitCase kCases[] = {
    {"CSQU305438", "3"},
    {"CSQU 305438", "3"},    // the space after the letters is skipped
    {"csqu305438", "3"},     // letters are taken in capitals
    {"CSQU3054383", "3"},    // only the first six digits count
    {"CSQU-30-54-38", "3"},  // any non-digit after the letters is skipped
    {"AAAA000000", "7"},
    {"ZZZZ999999", "6"},
    {"MSKU000008", "0"},  // remainder 10 is written as 0
    {"CSQU30543", "#"},   // nine characters
    {"", "#"},
    {"CSQU30543X", "#"},     // five digits only
    {"C5QU305438", "#"},     // a digit among the first four
    {"CSQ 305438", "#"},     // a blank among the first four
    {"\xC4SQU305438", "#"},  // a letter outside A-Z
};

TEST(CheckDigitTest, FollowsIso6346) {
    for (const CheckDigitCase& c : kCases) {
        EXPECT_EQ(CheckDigit(c.id), c.expected) << "id \"" << c.id << "\"";
    }
}

// The letter values skip 11, 22 and 33: K is 21, L 23, U 32, V 34.
// KLUV000001 sums 21 + 46 + 128 + 272 + 512 = 979 = 89 x 11.
TEST(CheckDigitTest, LetterValuesSkipMultiplesOfEleven) {
    EXPECT_EQ(CheckDigit("KLUV000001"), "0");
    EXPECT_EQ(CheckDigit("KLUV000002"), "6");  // 979 + 512 = 1491, 1491 mod 11 = 6
}

}  // namespace
}  // namespace quaymark
