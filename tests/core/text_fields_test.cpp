/*
 * Checks the JSON string and CSV field writers; each one appends to the given string, reads its
 * input as Windows-1252 and writes UTF-8.
 */
#include "export/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quaymark {
namespace {

std::string Json(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string Csv(std::string_view text) {
    std::string out;
    AppendCsvField(out, text);
    return out;
}

TEST(TextFields, JsonStringsEscapeQuotesBackslashesAndEveryControlCharacter) {
    struct Case {
        std::string_view text;
        std::string_view json;
    };
    const Case cases[] = {
        {"MSCU1234567", "\"MSCU1234567\""},
        {"A\"B", "\"A\\\"B\""},
        {"A\\B", "\"A\\\\B\""},
        {"line\r\n", "\"line\\r\\n\""},
        {"a\tb", "\"a\\tb\""},
        {std::string_view("\x00", 1), "\"\\u0000\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"\x7f", "\"\x7f\""},                  // not a control character to JSON
        {"M\xDCNCHEN", "\"M\xC3\x9CNCHEN\""},  // Windows-1252 in, UTF-8 out
        {"\x80", "\"\xE2\x82\xAC\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Json(c.text), c.json) << c.text;
}

// Feeds all 256 byte values at once: controls must come out escaped, and bytes from 0x80 up become
// UTF-8 sequences whose bytes are all at least 0x80.
TEST(TextFields, NoByteBelowBlankIsLeftRawInAJsonString) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string json = Json(all);
    for (const char c : json) EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
}

// A field is quoted only for a comma, a quote, CR or LF; inner quotes are doubled, and leading or
// trailing blanks stay unquoted.
TEST(TextFields, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        std::string_view text;
        std::string_view csv;
    };
    const Case cases[] = {
        {"NLRTM", "NLRTM"},
        {"", ""},
        {" padded ", " padded "},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\n", "\"lf\n\""},
        {"M\xDCNCHEN", "M\xC3\x9CNCHEN"},
    };
    for (const Case& c : cases) EXPECT_EQ(Csv(c.text), c.csv) << c.text;
}

}  // namespace
}  // namespace quaymark
