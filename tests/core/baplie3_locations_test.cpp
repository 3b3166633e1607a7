/*
 * Decodes small BAPLIE 3 messages through the decode fixture and checks how LOC+147 stowage
 * locations turn into records. Each unit under one location becomes its own record with that slot.
 * A location with no equipment but an FTX+AGW becomes a blocked slot, with that text's reason and,
 * from an RFF+EQ, the unit that blocks it.
 */
#include <gtest/gtest.h>

#include "decode_fixture.h"

namespace quaymark::test {
namespace {

using Baplie3Locations = DecodeFixture;

TEST_F(Baplie3Locations, EveryUnitOfALocationIsARecordAndAnEmptyLocationIsBlocked) {
    // The first location holds two units, the next two hold none and are blocked, and the last
    // holds one unit.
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
    // No RFF+EQ follows the first blocked location, so nothing is named as blocking it.
    EXPECT_EQ(blocked[0].blockedBy, "");
    EXPECT_EQ(blocked[1].slot, "0040284");
    EXPECT_EQ(blocked[1].reason, "LOST");
    EXPECT_EQ(blocked[1].blockedBy, "QMFU7000105");
    EXPECT_EQ(report.blockedSlots, 2);
    EXPECT_EQ(report.errorLines, 0);
    // A later file starts without them.
    Decode(Message({"LOC+147+0010182::5", "LOC+11+NLRTM"}));
    EXPECT_TRUE(workspace.store.BlockedSlots().empty());
}

TEST_F(Baplie3Locations, ALocationStartsTheDetailWhenUnsIsMissing) {
    std::string bytes = Message3({"LOC+147+0010282:9711:5", "EQD+CN+QMXU1000013:6346:5+22G1+++5",
                                  "LOC+11+SGSIN", "CNT+8:1"});
    const std::string uns = "UNS+D'";
    // Removing the UNS section separator leaves the first LOC+147 to start the detail section by
    // itself.
    bytes.erase(bytes.find(uns), uns.size());
    Decode(bytes);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(F(1, FieldSlot), "0010282");
    EXPECT_EQ(F(1, FieldContainerId), "QMXU1000013");
}

}  // namespace
}  // namespace quaymark::test
