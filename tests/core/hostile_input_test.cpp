// Inputs no real plan holds, each the smallest that once took unbounded time
// or memory: each is refused or cut at a stated limit with a message that
// names the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "decode_fixture.h"
#include "readers/colon_record_reader.h"
#include "readers/edi_tokenizer.h"
#include "readers/rkem_reader.h"
#include "readers/unit_limit.h"

namespace quaymark::test {
namespace {

TEST(HostileServiceAdvice, AUnaThatGivesOneCharacterTwoRolesIsNamed) {
    struct Case {
        const char* una;
        const char* roles;  // empty for a sound one
    };
    const Case cases[] = {
        {"UNA:+.? '", ""},
        {"UNA>*,# !", ""},
        {"UNA:+.' '", "release character and segment terminator"},
        {"UNA++.? '", "component separator and element separator"},
        {"UNA:+.? +", "element separator and segment terminator"},
        {"UNA:?.? '", "element separator and release character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.una);
        const std::string fault = EdiTokenizer(std::string(c.una) + "UNB+A'").ServiceAdviceFault();
        if (*c.roles == '\0') {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.roles), std::string::npos) << fault;
        }
    }
}

using HostileDecode = DecodeFixture;

// A release character that is also the terminator made every terminator look
// back over all before it: 200 kB took 16 s. It is refused before any cut.
TEST_F(HostileDecode, ARunOfTerminatorsThatAreAlsoReleaseCharactersIsRefused) {
    const std::string bytes = "UNA:+.' 'UNB+A'" + std::string(400'000, '\'');
    const ReadReport report = Decode(bytes, "collide.edi");
    EXPECT_EQ(report.outcome, ReadOutcome::Stopped);
    EXPECT_EQ(Count(), 0);
    EXPECT_NE(report.message.find("collide.edi"), std::string::npos);
    EXPECT_NE(report.message.find("release character and segment terminator"), std::string::npos);
}

// One segment of a million separators: read as an unrecognised segment, not
// as a million elements or components, and the plan around it decodes.
TEST_F(HostileDecode, ASegmentOfMoreElementsThanAnySegmentHasIsUnrecognised) {
    for (char separator : {'+', ':'}) {
        SCOPED_TRACE(separator);
        const std::string flood = "FTX+AAA+++" + std::string(1'000'000, separator) + "?'";
        const ReadReport report = Decode(
            Message({"LOC+147+0010182", flood, "LOC+11+NLRTM", "EQD+CN+ABCU1234567+22G1+++5"}));
        EXPECT_EQ(report.outcome, ReadOutcome::Loaded);
        EXPECT_EQ(Count(), 1);
        EXPECT_EQ(F(1, FieldDischargePort), "NLRTM");
        EXPECT_EQ(report.unrecognisedCount, 1);
    }
}

TEST(HostileSegment, ElementsAndComponentsStopAtTheirLimits) {
    EdiSyntax released;  // a release character in the text takes the copying road
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain);
        EdiSegment segment;
        std::string text = "FTX" + std::string(EdiSegment::kMaxElements + 10, '+');
        if (!plain) text += "?:";
        segment.Split(text, released);
        EXPECT_TRUE(segment.TooLong());
        EXPECT_EQ(segment.Elements().size(), EdiSegment::kMaxElements);
        segment.Split("FTX+A:B", released);
        EXPECT_FALSE(segment.TooLong());
    }
    EdiSegment segment;
    segment.Split("FTX+" + std::string(EdiSegment::kMaxComponents + 10, ':') + "?:", released);
    EXPECT_TRUE(segment.TooLong());
}

// Empty units cost a record each (about 420 bytes) whatever the reader: each
// reader stops at the store's limit and says so.
TEST_F(HostileDecode, EveryReaderStopsAtTheLimitOfUnits) {
    const int units = kMaxUnits + 1;
    struct Case {
        const char* name;
        std::string bytes;
        std::function<ReadReport(std::string_view, ReadTarget&)> read;
    };
    std::string baplie = "UNB+UNOA:2+X+Y+061128:1200+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'";
    for (int i = 0; i < units; ++i) baplie += "LOC+147+1'";
    std::string colon = "00:BAPLIE:'";
    for (int i = 0; i < units; ++i) colon += "50'";
    std::string rkem;
    for (int i = 0; i < units; ++i) rkem += "x\n";
    const Case cases[] = {
        {"baplie", baplie,
         [](std::string_view b, ReadTarget& t) { return DecodeBaplie(b, "many.edi", t); }},
        {"colon records", colon,
         [](std::string_view b, ReadTarget& t) { return DecodeChina(b, "many.edi", t); }},
        {"rkem", rkem,
         [](std::string_view b, ReadTarget& t) { return ReadRkemFile(b, "many.edi", t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoProgress progress;
        ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, progress};
        const ReadReport report = c.read(c.bytes, target);
        EXPECT_EQ(report.outcome, ReadOutcome::Stopped);
        EXPECT_TRUE(report.stoppedByHandler);
        EXPECT_LE(Count(), kMaxUnits);
        EXPECT_NE(report.message.find("many.edi"), std::string::npos);
        EXPECT_NE(report.message.find("more than 250,000 containers"), std::string::npos)
            << report.message;
    }
}

}  // namespace
}  // namespace quaymark::test
