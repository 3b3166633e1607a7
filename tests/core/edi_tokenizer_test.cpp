/*
 * Tests EdiTokenizer and EdiSegment. The tokenizer takes its service characters from a UNA header,
 * or uses the defaults when there is none, and hands out segments one at a time. Split breaks each
 * segment into elements and components and turns released service characters into data. Tokens
 * drives both over a whole buffer and joins components with a bar so results compare as plain
 * strings. Decoding tests check that a message written with other service characters loads the
 * same store as with the defaults, and how an apostrophe in FTX text is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode_fixture.h"
#include "export/plan_dump.h"
#include "readers/edi_tokenizer.h"

namespace quaymark::test {
namespace {

// Every segment of the bytes, each as its elements with components joined by "|".
std::vector<std::vector<std::string>> Tokens(std::string_view bytes) {
    EdiTokenizer tokenizer(bytes);
    EdiSegment segment;
    std::vector<std::vector<std::string>> segments;
    // The segment count is taken first, and Next is then called exactly that many times.
    const int count = tokenizer.CountSegments();
    for (int i = 0; i < count; ++i) {
        // One EdiSegment is reused for every segment, and Split replaces what it held.
        segment.Split(tokenizer.Next(), tokenizer.Syntax());
        std::vector<std::string> elements;
        for (std::size_t e = 0; e < segment.Elements().size(); ++e) {
            std::string text;
            // Component returns nullopt past the last component, which ends the loop.
            for (std::size_t k = 0; auto part = segment.Component(e, k); ++k) {
                if (k > 0) text += '|';
                text += *part;
            }
            elements.push_back(text);
        }
        segments.push_back(elements);
    }
    return segments;
}

using Segs = std::vector<std::vector<std::string>>;

TEST(EdiTokenizer, ServiceCharactersComeFromTheFileAndReleasedOnesAreData) {
    struct Case {
        const char* name;
        std::string bytes;
        Segs segments;
    };
    // Line breaks between segments are not dropped but start the next segment's tag. A release
    // before plain text is kept, and a byte order mark before UNA is skipped. In UNA>*,? ! the
    // characters are component >, element *, decimal comma, release ?, then a space and terminator
    // !, so an apostrophe becomes plain text.
    const Case cases[] = {
        {"defaults",
         "UNB+A:1+B'FTX+AAA+++X:Y'",
         {{"UNB", "A|1", "B"}, {"FTX", "AAA", "", "", "X|Y"}}},
        {"line breaks between segments",
         "UNB+A'\r\nLOC+147'\nEQD+CN'",
         {{"UNB", "A"}, {"\r\nLOC", "147"}, {"\nEQD", "CN"}}},
        {"released service characters",
         "FTX+AAA+++A?'B?+C?:D??E'",
         {{"FTX", "AAA", "", "", "A'B+C:D?E"}}},
        {"a release before plain text stays", "FTX+AAA+++Q?X'", {{"FTX", "AAA", "", "", "Q?X"}}},
        {"UNA on its own line", "UNA:+.? '\r\nUNB+A:1'", {{"UNB", "A|1"}}},
        {"UNA with other separators",
         "UNA>*,? !UNB*A>1!FTX*AAA***it's a?! b?>c?*d!",
         {{"UNB", "A|1"}, {"FTX", "AAA", "", "", "it's a! b>c*d"}}},
        {"UNA with another release character",
         "UNA:+.# 'FTX+AAA+++x#'y?z#:w'",
         {{"FTX", "AAA", "", "", "x'y?z:w"}}},
        {"byte order mark", "\xEF\xBB\xBFUNA:+.? 'UNB+A'", {{"UNB", "A"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tokens(c.bytes), c.segments);
    }
}

TEST(EdiTokenizer, SegmentsOfTheDefaultSeparatorsAreViewsOfTheFile) {
    // Default separators and no released characters, so nothing in the elements needs rewriting.
    const std::string bytes = "UNB+A:1+B'LOC+147+0010182::5'";
    EdiTokenizer tokenizer(bytes);
    // The first Next passes over UNB.
    tokenizer.Next();
    EdiSegment segment;
    segment.Split(tokenizer.Next(), tokenizer.Syntax());
    ASSERT_EQ(segment.Elements().size(), 3u);
    const char* begin = bytes.data();
    // The element points into the caller's bytes rather than a copy, so the bytes must outlive the
    // segment.
    EXPECT_GE(segment.Elements()[2].data(), begin);
    EXPECT_LT(segment.Elements()[2].data(), begin + bytes.size());
    // 0010182::5 has an empty component 1 and 5 as component 2, and index 3 is past the end.
    EXPECT_EQ(segment.Component(2, 2), "5");
    EXPECT_EQ(segment.Component(2, 3), std::nullopt);
}

using TokenizedDecode = DecodeFixture;

// The same 2.x message written with the default and with other service characters.
TEST_F(TokenizedDecode, AMessageWithOtherServiceCharactersDecodesAsWithTheDefaults) {
    const std::string plain =
        Message({"LOC+147+0120384::5", "FTX+AAA+++BOLTS, NUTS", "MEA+WT++KGM:22500.5",
                 "TMP+2+-18.5:CEL", "LOC+9+NLRTM", "LOC+11+SGSIN", "EQD+CN+ABCU1234567+45R1+++5"});
    std::string other = "UNA>*,# !\r\n" + plain;
    // Index 10 is the header's closing line feed, so the UNA line stays as it is. Every
    // apostrophe, plus, colon and dot after it becomes !, *, > or a comma.
    for (std::size_t i = 10; i < other.size(); ++i) {
        char& c = other[i];
        c = c == '\'' ? '!' : c == '+' ? '*' : c == ':' ? '>' : c == '.' ? ',' : c;
    }
    ASSERT_EQ(Decode(plain).outcome, ReadOutcome::Loaded);
    // The plain message is decoded first, and its JSON dump is the expected result.
    const std::string expected = DumpJson(workspace.store, "");
    ASSERT_EQ(Decode(other).outcome, ReadOutcome::Loaded);
    EXPECT_EQ(DumpJson(workspace.store, ""), expected);
    // The decimal comma of the other message reads back as a decimal point.
    EXPECT_EQ(F(1, FieldWeight), "22500.5");
}

TEST_F(TokenizedDecode, AReleasedApostropheIsTextWhereAnUnreleasedOneIsJoined) {
    Decode(Message({"LOC+147+0120384::5", "FTX+AAA+++SPARE?'PARTS", "LOC+11+SGSIN",
                    "EQD+CN+ABCU1234567+45R1+++5"}));
    EXPECT_EQ(F(1, FieldCommodity), "SPARE'PARTS");
    // Unreleased, the apostrophe ends the FTX segment early, yet the commodity still reads
    // SPARE'PARTS, the same as the released form.
    Decode(Message({"LOC+147+0120384::5", "FTX+AAA+++SPARE'PARTS", "LOC+11+SGSIN",
                    "EQD+CN+ABCU1234567+45R1+++5"}));
    EXPECT_EQ(F(1, FieldCommodity), "SPARE'PARTS");
}

}  // namespace
}  // namespace quaymark::test
