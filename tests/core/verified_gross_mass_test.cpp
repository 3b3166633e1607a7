/*
 * Tests which MEA measurement decoding takes as a unit's weight in 2.x and 3.x plans. It also
 * checks the line added to the description that names the weight's source, and the report's count
 * of weights taken from a VGM. Each case decodes a single unit. The 2.x message is built here, and
 * the 3.x one by the fixture's Message3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode_fixture.h"
#include "platform/numbers.h"

namespace quaymark::test {
namespace {

// One 2.x container with the given measurements.
std::string Message2(const std::vector<std::string>& measures) {
    // The measurements go between the unit's slot and its discharge port, ahead of EQD.
    std::vector<std::string> body = {"LOC+147+0010182::5"};
    body.insert(body.end(), measures.begin(), measures.end());
    body.insert(body.end(), {"LOC+11+SGSIN", "EQD+CN+ABCU1234567+22G1+++5"});
    std::string text = "UNB+UNOA:2+S+R+240603:1415+1'UNH+1+BAPLIE:D:95B:UN:SMDG22'";
    for (const auto& segment : body) text += segment + "'";
    // UNT counts the body segments plus UNH and UNT themselves, hence + 2.
    text += "UNT+" + IntText(static_cast<long long>(body.size()) + 2) + "+1'UNZ+1+1'";
    return text;
}

struct WeightCase {
    const char* name;
    bool version3;
    std::vector<std::string> measures;
    const char* weight;
    const char* sourceLine;  // empty: the description names no source
};

class VerifiedGrossMass : public DecodeFixture {};

TEST_F(VerifiedGrossMass, EachGrammarTakesItsWeightAndSaysWhich) {
    const char* verified = "Weight : verified gross mass (VGM)";
    const char* declared = "Weight : declared gross mass, not verified (AET)";
    // In 2.x, WT wins over VGM and is called verified only when both hold the same number, with
    // 23780.0 and 23780 counting as equal. In 3.x, VGM wins over AET. A VGM without a value never
    // counts, and an empty WT gives way to VGM.
    const WeightCase cases[] = {
        {"2.x WT alone", false, {"MEA+WT++KGM:24000"}, "24000", ""},
        {"2.x WT stays beside VGM",
         false,
         {"MEA+VGM++KGM:24120", "MEA+WT++KGM:24000"},
         "24000",
         ""},
        {"2.x WT and VGM of one mass are verified",
         false,
         {"MEA+VGM++KGM:23780.0", "MEA+WT++KGM:23780"},
         "23780",
         verified},
        {"2.x VGM alone", false, {"MEA+VGM++KGM:20150"}, "20150", verified},
        {"2.x VGM without value, WT", false, {"MEA+VGM++KGM", "MEA+WT++KGM:9349.0"}, "9349.0", ""},
        {"2.x empty WT, VGM", false, {"MEA+WT++KGM:", "MEA+VGM++KGM:3900"}, "3900", verified},
        {"2.x VGM without value is no weight", false, {"MEA+VGM++KGM"}, "", ""},
        {"3.x VGM wins over AET",
         true,
         {"MEA+AAE+AET+KGM:26100", "MEA+AAE+VGM+KGM:26340"},
         "26340",
         verified},
        {"3.x AET alone", true, {"MEA+AAE+AET+KGM:21400"}, "21400", declared},
        {"3.x VGM without value, AET",
         true,
         {"MEA+AAE+VGM+KGM", "MEA+AAE+AET+KGM:21400"},
         "21400",
         declared},
        {"3.x VGM without value is no weight", true, {"MEA+AAE+VGM+KGM:"}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> unit = {"LOC+147+0010182:9711:5",
                                         "EQD+CN+ABCU1234567:6346:5+22G1+++5"};
        unit.insert(unit.end(), c.measures.begin(), c.measures.end());
        unit.insert(unit.end(), {"LOC+11+SGSIN:139:6", "CNT+8:1"});
        // Message2 gets only the measures; the unit list above is used only for Message3.
        const ReadReport report = Decode(c.version3 ? Message3(unit) : Message2(c.measures));
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(F(1, FieldWeight), c.weight);
        const std::string_view description = F(1, FieldDescription);
        const bool named = description.find("Weight : ") != std::string_view::npos;
        // A source line appears exactly when the case names one, and it ends in CRLF.
        EXPECT_EQ(named, *c.sourceLine != '\0');
        if (named) {
            EXPECT_NE(description.find(std::string(c.sourceLine) + "\r\n"), std::string_view::npos);
        }
        // Only weights described as verified raise weightsFromVgm.
        EXPECT_EQ(report.weightsFromVgm, std::string_view(c.sourceLine) == verified ? 1 : 0);
        EXPECT_EQ(report.errorLines, 0);
    }
}

TEST_F(VerifiedGrossMass, AHazardMeasurementIsNotTheUnitWeight) {
    Decode(Message3({"LOC+147+0010182:9711:5", "EQD+CN+ABCU1234567:6346:5+22G1+++5",
                     "MEA+AAE+AET+KGM:18000", "LOC+11+SGSIN:139:6", "DGS+IMD+3+1263",
                     "MEA+AAE+AAA+KGM:9800", "MEA+AAE+VGM+KGM:1", "CNT+8:1"}));
    ASSERT_EQ(Count(), 1);
    // Measurements after the DGS segment belong to the dangerous goods entry. AAA becomes its net
    // weight, and the VGM there does not replace the unit's AET weight.
    EXPECT_EQ(F(1, FieldWeight), "18000");
    EXPECT_EQ(Dg(1, DgNetWeight), "9800");
}

}  // namespace
}  // namespace quaymark::test
