#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "decode_fixture.h"
#include "export/plan_dump.h"
#include "platform/file_helpers.h"
#include "readers/body_grammar.h"
#include "session/open_plan.h"

namespace quaymark::test {
namespace {

// An interchange of one message under the given UNH type (S009), with a UNT
// that declares exactly the segments from UNH to UNT.
std::string Labelled(std::string_view messageType, const std::vector<std::string>& body) {
    std::string text = "UNB+UNOA:2+S+R+240603:1415+1'UNH+1+";
    text += messageType;
    text += "'";
    for (const auto& segment : body) text += segment + "'";
    text += "UNT+" + std::to_string(body.size() + 2) + "+1'UNZ+1+1'";
    return text;
}

struct ExpectedUnit {
    std::string id;
    std::string weight;
    std::string loadPort;
    std::string dischargePort;
    std::string setting;
};

// The smallest files that once gave wrong cargo without a word: each is read
// in the layout its segments follow, and what stands out of place is logged.
struct HostileMessage {
    const char* name;
    std::string bytes;
    std::vector<ExpectedUnit> units;
    std::vector<int> misplacedLines;
    std::string note;  // said in the summary and the message pane; empty for none
};

const std::vector<HostileMessage>& HostileMessages() {
    static const std::vector<HostileMessage> messages = {
        {"TwoXBodyUnderD13BLabel",
         Labelled("BAPLIE:D:13B:UN:SMDG31",
                  {"BGM++1+9", "LOC+147+0010182::5", "MEA+WT++KGM:21000", "LOC+9+NLRTM",
                   "LOC+11+SGSIN", "RFF+BM:1", "EQD+CN+ABCU1234567+22G1+++5", "NAD+CA+XYZ:172:20",
                   "LOC+147+0020182::5", "MEA+WT++KGM:9000", "LOC+9+DEHAM", "LOC+11+NLRTM",
                   "RFF+BM:1", "EQD+CN+ABCU7654321+45G1+++4"}),
         {{"ABCU1234567", "21000", "NLRTM", "SGSIN", ""},
          {"ABCU7654321", "9000", "DEHAM", "NLRTM", ""}},
         {},
         "Message 1 is labelled BAPLIE 3.1 (D.13B) but its segments follow the BAPLIE 2.x "
         "layout: read as 2.x"},
        {"ThreeXUnitSegmentsBeforeTheirEqd",
         Message3({"LOC+147+0010282:9711:5", "EQD+CN+QMXU1000013:6346:5+45R1+++5",
                   "MEA+AAE+VGM+KGM:20000", "LOC+11+SGSIN", "TMP+2+-18:CEL", "RNG+5+CEL:-20:-16",
                   "CNT+8:1", "LOC+147+0020282:9711:5", "MEA+AAE+VGM+KGM:9000", "MEA+WT++KGM:9100",
                   "TMP+2+5:CEL", "RNG+5+CEL:2:8", "GDS+0901", "EQD+CN+QMXU2000018:6346:5+22G1+++5",
                   "LOC+11+NLRTM", "CNT+8:1"}),
         {{"QMXU1000013", "20000", "", "SGSIN", "-18:CEL"}, {"QMXU2000018", "", "", "NLRTM", ""}},
         {13, 14, 15, 16, 17},
         ""},
        {"ThreeXBodyUnderD95BLabel",
         Labelled("BAPLIE:D:95B:UN:SMDG22",
                  {"BGM++1+9", "UNS+D", "LOC+147+0010282:9711:5",
                   "EQD+CN+QMXU1000013:6346:5+22G1:6346:5+++5", "NAD+CF+QML:LINES:306",
                   "MEA+AAE+VGM+KGM:21000", "LOC+9+NLRTM", "LOC+11+SGSIN", "CNT+8:1",
                   "LOC+147+0300286:9711:5", "FTX+AGW++RESRVD:STOWLOC:306", "CNT+8:0",
                   "LOC+147+0020282:9711:5", "EQD+CN+QMFU7000091:6346:5+42P1+++4",
                   "MEA+AAE+AET+KGM:3000", "LOC+11+DEHAM", "CNT+8:1"}),
         {{"QMXU1000013", "21000", "NLRTM", "SGSIN", ""}, {"QMFU7000091", "3000", "", "DEHAM", ""}},
         {},
         "Message 1 is labelled BAPLIE 2.2 (D.95B) but its segments follow the BAPLIE 3.x "
         "layout: read as 3.x"},
    };
    return messages;
}

class HostileLayouts : public DecodeFixture,
                       public ::testing::WithParamInterface<HostileMessage> {};

TEST_P(HostileLayouts, GiveEachUnitItsOwnFiguresAndSayWhatWasOutOfPlace) {
    const HostileMessage& message = GetParam();
    const ReadReport report = Decode(message.bytes);
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    ASSERT_EQ(Count(), static_cast<int>(message.units.size()));
    for (int n = 1; n <= Count(); ++n) {
        const ExpectedUnit& unit = message.units[n - 1];
        SCOPED_TRACE(unit.id);
        EXPECT_EQ(F(n, FieldContainerId), unit.id);
        EXPECT_EQ(F(n, FieldWeight), unit.weight);
        EXPECT_EQ(F(n, FieldLoadPort), unit.loadPort);
        EXPECT_EQ(F(n, FieldDischargePort), unit.dischargePort);
        EXPECT_EQ(F(n, FieldSetting), unit.setting);
    }
    EXPECT_EQ(report.unrecognisedCount, 0);
    ASSERT_EQ(report.firstMisplaced.size(), message.misplacedLines.size());
    for (std::size_t i = 0; i < message.misplacedLines.size(); ++i)
        EXPECT_EQ(report.firstMisplaced[i].line, message.misplacedLines[i]);
    // Segments read nowhere are not decoded: the error lines count them.
    EXPECT_EQ(report.errorLines, static_cast<int>(message.misplacedLines.size()));

    const std::string summary = ui.SummaryPane();
    if (message.note.empty()) {
        EXPECT_TRUE(report.layoutNotes.empty());
        EXPECT_EQ(summary.find("is labelled"), std::string::npos);
    } else {
        EXPECT_EQ(report.layoutNotes, std::vector<std::string>{message.note});
        EXPECT_NE(summary.find(message.note + "\r\n"), std::string::npos) << summary;
        EXPECT_NE(ui.MessagePane().find(message.note + "\r\n"), std::string::npos);
    }
    const std::filesystem::path log = folder.File("BError.Txt");
    if (message.misplacedLines.empty()) {
        EXPECT_FALSE(std::filesystem::exists(log));
        return;
    }
    const std::string count = std::to_string(message.misplacedLines.size());
    EXPECT_NE(summary.find(count + " lines misplaced, see 'Berror.Txt' file for line list"),
              std::string::npos)
        << summary;
    const std::string first = report.firstMisplaced.front().text;
    EXPECT_NE(folder.Read("BError.Txt")
                  .find("1. Line " + std::to_string(message.misplacedLines.front()) +
                        ": Misplaced : " + first + "\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SmallestFiles, HostileLayouts, ::testing::ValuesIn(HostileMessages()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the segments after a UNH say about their layout, by what only one
// layout writes.
TEST(GrammarOfBody, FollowsOnlySignsThatOneLayoutAloneWrites) {
    struct Case {
        std::vector<std::string> body;
        std::optional<BaplieGrammar> expected;
    };
    const std::vector<Case> cases = {
        {{"BGM++1+9", "LOC+147+0010182::5", "MEA+WT++KGM:1", "EQD+CN+ABCU1234567+22G1"},
         BaplieGrammar::Version2},
        {{"UNS+D", "LOC+147+0010182:9711:5", "EQD+CN+ABCU1234567+22G1", "LOC+11+SGSIN"},
         BaplieGrammar::Version3},
        // A blocked location first: the look goes on to the first with equipment.
        {{"LOC+147+0300286", "FTX+AGW++LOST", "CNT+8:0", "LOC+147+0010182",
          "EQD+CN+ABCU1234567:6346:5+22G1"},
         BaplieGrammar::Version3},
        // Ports after the EQD and a CNT read the same in either layout.
        {{"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1", "LOC+11+SGSIN", "CNT+8:1"}, std::nullopt},
        // As much for one as for the other leaves the label to decide.
        {{"UNS+D", "LOC+147+0010182", "MEA+WT++KGM:1", "EQD+CN+ABCU1234567+22G1"}, std::nullopt},
        // Only the first location with equipment is looked at.
        {{"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1", "LOC+147+0020182", "MEA+AAE+VGM+KGM:1"},
         std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string bytes;
        for (const auto& segment : c.body) bytes += segment + "'";
        bytes += "UNT+9+1'";
        SCOPED_TRACE(bytes);
        EdiTokenizer tokenizer(bytes);
        EXPECT_EQ(GrammarOfBody(tokenizer, true), c.expected);
    }
}

// A unit's on-carriage and treatment times name other voyages and dates than
// the message's own.
using UnitSegments = DecodeFixture;

TEST_F(UnitSegments, LeaveTheHeaderLinesAlone) {
    Decode(Message3({"LOC+147+0010282:9711:5", "EQD+CN+QMXU1000013:6346:5+45R1+++5", "LOC+11+SGSIN",
                     "TDT+30+OC9+++ONC:LINES:306+++OCV:IMO:11:ON CARRIAGE", "TMP+2+-18:CEL",
                     "DTM+133:202406101200:203", "CNT+8:1"}));
    const auto& header = workspace.store.HeaderInfo();
    EXPECT_EQ(header[15], "Discharge voyage number : 1E");
    EXPECT_EQ(header[19], "");
    EXPECT_EQ(F(1, FieldSetting), "-18:CEL");
}

// The containers of a dump, without the header lines that name the label.
std::string ContainersOf(const CargoStore& store) {
    const std::string dump = DumpJson(store, "");
    return dump.substr(dump.find("\"containers\""));
}

// A public 2.x plan labelled D.13B reads as the plan itself does.
TEST(RelabelledRealPlan, ReadsToTheSameContainersAsUnderItsOwnLabel) {
    const auto path = std::filesystem::path(QUAYMARK_SHARED_DATA) / "baplie" /
                      "php-edifact__edifact__D95BBAPLIE_lf.edi";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public data not present: " << path;
    const FileRead file = ReadFile(path.string(), kMaxPlanFileBytes);
    ASSERT_TRUE(file.Ok()) << file.error;
    std::string relabelled = file.bytes;
    const std::string label = "BAPLIE:D:95B:UN:SMDG20";
    const std::size_t at = relabelled.find(label);
    ASSERT_NE(at, std::string::npos);
    relabelled.replace(at, label.size(), "BAPLIE:D:13B:UN:SMDG31");

    TempFolder folder;
    Workspace workspace(folder.Path());
    NoProgress progress;
    ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, progress};
    const ReadReport own = DecodeBaplie(file.bytes, "own.edi", target);
    const std::string ownContainers = ContainersOf(workspace.store);
    const ReadReport other = DecodeBaplie(relabelled, "relabelled.edi", target);
    ASSERT_EQ(workspace.store.ContainerCount(), 2799);
    EXPECT_EQ(ContainersOf(workspace.store), ownContainers);
    EXPECT_EQ(other.errorLines, own.errorLines);
    EXPECT_EQ(other.unrecognisedCount, own.unrecognisedCount);
    EXPECT_EQ(other.misplacedCount, 0);
    ASSERT_EQ(other.layoutNotes.size(), 1u);
    EXPECT_NE(other.layoutNotes[0].find("read as 2.x"), std::string::npos);
}

}  // namespace
}  // namespace quaymark::test
