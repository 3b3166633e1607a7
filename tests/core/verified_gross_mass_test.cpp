#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode_fixture.h"
#include "platform/numbers.h"

namespace quaymark::test {
namespace {

// One 3.x message: header, UNS, then the given detail segments.
std::string Message3(const std::vector<std::string>& detail) {
    std::vector<std::string> body = {"UNH+1+BAPLIE:D:13B:UN:SMDG31", "BGM+658+D1+9++38",
                                     "TDT+20+1E+++QML:LINES:306", "UNS+D"};
    body.insert(body.end(), detail.begin(), detail.end());
    std::string text = "UNB+UNOA:2+S+R+240603:1415+1'";
    for (const auto& segment : body) text += segment + "'";
    text += "UNT+" + IntText(static_cast<long long>(body.size()) + 1) + "+1'UNZ+1+1'";
    return text;
}

std::string Message2(const std::vector<std::string>& measures) {
    std::vector<std::string> body = {"LOC+147+0010182::5"};
    body.insert(body.end(), measures.begin(), measures.end());
    body.insert(body.end(), {"LOC+11+SGSIN", "EQD+CN+ABCU1234567+22G1+++5"});
    std::string text = "UNB+UNOA:2+S+R+240603:1415+1'UNH+1+BAPLIE:D:95B:UN:SMDG22'";
    for (const auto& segment : body) text += segment + "'";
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
    const WeightCase cases[] = {
        {"2.x WT alone", false, {"MEA+WT++KGM:24000"}, "24000", ""},
        {"2.x WT stays beside VGM",
         false,
         {"MEA+VGM++KGM:24120", "MEA+WT++KGM:24000"},
         "24000",
         ""},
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
        const ReadReport report = Decode(c.version3 ? Message3(unit) : Message2(c.measures));
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(F(1, FieldWeight), c.weight);
        const std::string_view description = F(1, FieldDescription);
        const bool named = description.find("Weight : ") != std::string_view::npos;
        EXPECT_EQ(named, *c.sourceLine != '\0');
        if (named) {
            EXPECT_NE(description.find(std::string(c.sourceLine) + "\r\n"), std::string_view::npos);
        }
        EXPECT_EQ(report.weightsFromVgm, std::string_view(c.sourceLine) == verified ? 1 : 0);
        EXPECT_EQ(report.errorLines, 0);
    }
}

TEST_F(VerifiedGrossMass, AHazardMeasurementIsNotTheUnitWeight) {
    Decode(Message3({"LOC+147+0010182:9711:5", "EQD+CN+ABCU1234567:6346:5+22G1+++5",
                     "MEA+AAE+AET+KGM:18000", "LOC+11+SGSIN:139:6", "DGS+IMD+3+1263",
                     "MEA+AAE+AAA+KGM:9800", "MEA+AAE+VGM+KGM:1", "CNT+8:1"}));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(F(1, FieldWeight), "18000");
    EXPECT_EQ(Dg(1, DgNetWeight), "9800");
}

using Baplie3Locations = DecodeFixture;

TEST_F(Baplie3Locations, EveryUnitOfALocationIsARecordAndAnEmptyLocationIsBlocked) {
    const ReadReport report = Decode(Message3(
        {"LOC+147+0220482:9711:5", "EQD+CN+QMFU7000091:6346:5+42P1+++4", "LOC+11+NLRTM",
         "EQD+CN+QMFU7000105:6346:5+42P1+++4", "LOC+11+NLRTM", "CNT+8:2", "LOC+147+0300286:9711:5",
         "FTX+AGW++RESRVD:STOWLOC:306", "CNT+8:0", "LOC+147+0040284:9711:5",
         "FTX+AGW++LOST:BLOCKING:306", "RFF+EQ:QMFU7000105", "CNT+8:0", "LOC+147+0010282:9711:5",
         "EQD+CN+QMXU1000013:6346:5+22G1+++5", "LOC+11+SGSIN", "CNT+8:1"}));
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(F(1, FieldSlot), "0220482");
    EXPECT_EQ(F(2, FieldSlot), "0220482");
    EXPECT_EQ(F(2, FieldContainerId), "QMFU7000105");
    EXPECT_EQ(F(3, FieldSlot), "0010282");
    EXPECT_EQ(F(3, FieldDischargePort), "SGSIN");
    const auto& blocked = workspace.store.BlockedSlots();
    ASSERT_EQ(blocked.size(), 2u);
    EXPECT_EQ(blocked[0].slot, "0300286");
    EXPECT_EQ(blocked[0].reason, "RESRVD");
    EXPECT_EQ(blocked[0].blockedBy, "");
    EXPECT_EQ(blocked[1].slot, "0040284");
    EXPECT_EQ(blocked[1].reason, "LOST");
    EXPECT_EQ(blocked[1].blockedBy, "QMFU7000105");
    EXPECT_EQ(report.blockedSlots, 2);
    EXPECT_EQ(report.errorLines, 0);
    // A later file starts without them.
    Decode(Message2({"MEA+WT++KGM:1000"}));
    EXPECT_TRUE(workspace.store.BlockedSlots().empty());
}

}  // namespace
}  // namespace quaymark::test
