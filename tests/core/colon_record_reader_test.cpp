/*
 * Tests the reader for colon-separated record files, where each record is closed by "'" and starts
 * with a two-digit code. DecodeFixture's Decode and Open run the reader on bytes or on a written
 * file. F, Dg and Count read the store back, while the ui panes, messages, settings and recent
 * list expose side effects. The tests cover the field mapping, header lines, missing-record counts
 * from the trailer, unknown records, files with no container, and truncated input.
 */
#include "readers/colon_record_reader.h"

#include <gtest/gtest.h>

#include "decode_fixture.h"
#include "platform/settings.h"

namespace quaymark::test {
namespace {

// Records each closed by "'" and followed by CR LF, as senders write them.
std::string Records(std::initializer_list<std::string_view> records) {
    return Segments(records, "\r\n");
}

// Eight records, matching both the "99:8" trailer and the "Lines : 8" summary checked later.
const std::string kColonPlan = Records({
    "00:BAPLIE:SENDER:RECIPIENT:1:2:0705121230",
    "10:9V1234:EVER GIVEN:X:123W",
    "50:ABCU1234567:45R1:F:0010182::::::::::28500::MSC",
    "52:NLRTM::SGSIN::DEHAM",
    "54:3::1203",
    "50:MSCU7654321:22G1:E:40284::::::::::2100::ONE",
    "52:NLRTM::DEHAM",
    "99:8",
});

using ColonRecordReader = DecodeFixture;

// Decode loads the text as if it came from a file named china.txt.
TEST_F(ColonRecordReader, RecordsFillTheContainersAndTheHeader) {
    // Opened from the BAPLIE entry: the first record names the format.
    const ReadReport report = Decode(kColonPlan, "china.txt");
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(F(1, FieldContainerId), "ABCU1234567");
    EXPECT_EQ(F(1, FieldType), "45R1");
    // Size, height and group type do not appear in the record itself; they are derived from the
    // type field 45R1.
    EXPECT_EQ(F(1, FieldSize), "40");
    EXPECT_EQ(F(1, FieldHeight), "9'6");
    EXPECT_EQ(F(1, FieldGroupType), "RF");
    // Load state F becomes "Full", and E becomes "MT" for the second container.
    EXPECT_EQ(F(1, FieldLoaded), "Full");
    // The slot is split into bay (first three characters), row (next two) and tier (last two). A
    // shorter slot such as 40284 is zero-padded to seven characters, giving 0040284.
    EXPECT_EQ(F(1, FieldSlot), "0010182");
    EXPECT_EQ(F(1, FieldBay), "001");
    EXPECT_EQ(F(1, FieldRow), "01");
    EXPECT_EQ(F(1, FieldTier), "82");
    EXPECT_EQ(F(1, FieldWeight), "28500");
    EXPECT_EQ(F(1, FieldCarrier), "MSC");
    // In a 52 record, the first field is the load port, the third the discharge port and the fifth
    // the delivery port. Container 2 has no fifth field, so its delivery port stays empty.
    EXPECT_EQ(F(1, FieldLoadPort), "NLRTM");
    EXPECT_EQ(F(1, FieldDischargePort), "SGSIN");
    EXPECT_EQ(F(1, FieldDeliveryPort), "DEHAM");
    // The 54 record fills the class and a labelled UN number for the container opened by the
    // preceding 50 record.
    EXPECT_EQ(F(1, FieldClass), "3");
    EXPECT_EQ(Dg(1, DgUnNumber), "UN Number : 1203");
    // Not finished: a full reefer without setting stays without one.
    EXPECT_EQ(F(1, FieldSetting), "");
    EXPECT_EQ(F(2, FieldSlot), "0040284");
    EXPECT_EQ(F(2, FieldLoaded), "MT");
    EXPECT_EQ(F(2, FieldDeliveryPort), "");
    const auto& header = workspace.store.HeaderInfo();
    // The last field of the 00 record, 0705121230, becomes the preparation time 2007-05-12 12:30.
    // The vessel name and voyage come from the third and fifth fields of the 10 record.
    EXPECT_EQ(header[2], "Time of preparation : " + DateAndTime(2007, 5, 12, 12, 30));
    EXPECT_EQ(header[25], "Vessel Name : EVER GIVEN");
    EXPECT_EQ(header[26], "Voyage Number : 123W");
}

TEST_F(ColonRecordReader, TheSummarySaysItIsNotBaplieAndNothingJoinsTheRecentList) {
    const OpenPlanResult result = Open(folder.Write("china.txt", kColonPlan).string());
    ASSERT_TRUE(result.Loaded());
    EXPECT_EQ(result.reader, PlanReader::ColonRecords);
    const std::string& summary = ui.SummaryPane();
    EXPECT_TRUE(summary.starts_with("Lines : 8\r\nDecoding time  : ")) << summary;
    EXPECT_TRUE(
        summary.ends_with("Containers : 2\r\nError lines : 0\r\nMissing Lines : 0\r\n"
                          "Please note:\r\nTHIS IS NOT BAPLIE FILE"))
        << summary;
    EXPECT_EQ(ui.MessagePane(), HeaderPaneText(workspace.store));
    EXPECT_EQ(ui.WindowTitle(), "Quaymark - china.txt");
    EXPECT_EQ(workspace.currentFileName, "china.txt");
    // This reader leaves the BAPLIE path, the recent list and the BapliePath setting untouched and
    // writes no error file; only its own counter under Counts is set.
    EXPECT_EQ(workspace.currentBapliePath, "");
    EXPECT_EQ(ui.RecentListUpdates(), 0);
    EXPECT_FALSE(std::filesystem::exists(recent.CopyPath(0)));
    EXPECT_FALSE(std::filesystem::exists(folder.File("BError.Txt")));
    EXPECT_EQ(workspace.settings.ReadSetting("Config", "BapliePath", "none", 255), "none");
    EXPECT_EQ(workspace.settings.ReadSetting("Counts", "China", "", 255), "1");
}

TEST_F(ColonRecordReader, MissingLinesCompareTheTrailerWithTheRecords) {
    struct Case {
        std::string trailer;
        long long missing;
    };
    // Four records and the empty remainder: N is 4.
    const Case cases[] = {{"99:4", 0}, {"99:6", 2}, {"99:3", -1}, {"99:", -4}, {"98:4", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trailer);
        const ReadReport report = Decode(Records(
            {"00:BAPLIE:::::0705121230", "50:ABCU1234567:22G1:F:0010182", c.trailer, "52:A:B:C"}));
        EXPECT_EQ(report.segmentCount, 4);
        EXPECT_EQ(report.missingRecords, c.missing);
    }
}

// Both 77 and 51 are unrecognised, giving two error lines that are shown in the pane only.
TEST_F(ColonRecordReader, UnknownRecordsGoToThePaneOnly) {
    const ReadReport report = Decode(
        Records({"00:BAPLIE:", "54:9::3082", "50:ABCU1234567:22G1:F:0010182", "77:odd", "51:x"}));
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(report.errorLines, 2);
    // A 54 before any 50 wrote into the scratch record.
    EXPECT_EQ(F(1, FieldClass), "");
    EXPECT_EQ(Dg(1, DgUnNumber), "");
    EXPECT_NE(ui.SummaryPane().find("Error lines : 2\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.File("BError.Txt")));
}

TEST_F(ColonRecordReader, TheAnnouncementListsUnknownRecordsAsTheyCome) {
    // Without a container the pane keeps what the decode wrote.
    Decode(Records({"00:BAPLIE:", "77:odd"}), "odd.txt");
    const std::string path = folder.File("odd.txt").string();
    EXPECT_EQ(ui.MessagePane(), "File : " + path +
                                    "\r\nis not a BAPLIE file!\r\nQUAYMARK will attempt to decode "
                                    "file.It is up to you to check if result is correctDecoding  "
                                    "2  lines\r\nLine 1: Unrecognized : \r\n77:odd");
}

TEST_F(ColonRecordReader, ThePaneListsTheFirstUnknownRecordsOnly) {
    // Without a container the pane keeps what the decode wrote.
    std::string bytes = "00:BAPLIE:'";
    for (int i = 0; i < 10001; ++i) bytes += "77:x'";
    Open(folder.Write("many.txt", bytes).string());
    const std::string& pane = ui.MessagePane();
    EXPECT_NE(pane.find("\r\nLine 10000: Unrecognized : 77:x"), std::string::npos);
    EXPECT_EQ(pane.find("Line 10001:"), std::string::npos);
    EXPECT_TRUE(pane.ends_with("\r\n(further unrecognized records are not listed)"))
        << pane.substr(pane.size() - 80);
    EXPECT_FALSE(std::filesystem::exists(folder.File("BError.Txt")));
}

// Each of the three inputs loads no container, raises exactly one critical "File Load" message,
// sets the status to "Error Loading" and leaves no recent copy.
TEST_F(ColonRecordReader, FilesWithoutContainersSayWhyAndLoadNothing) {
    for (const std::string& bytes :
         {std::string("00:BAPLIE:"), Records({"00:BAPLIE:", "10:V:NAME", "99:2"}),
          std::string("00:BAPLIE:'\x01\x02'50:LATE'")}) {
        SCOPED_TRACE(bytes);
        const std::size_t before = ui.Messages().size();
        const OpenPlanResult result = Open(folder.Write("empty.txt", bytes).string());
        EXPECT_FALSE(result.Loaded());
        EXPECT_EQ(Count(), 0);
        ASSERT_EQ(ui.Messages().size(), before + 1);
        EXPECT_EQ(ui.Messages().back().kind, MessageKind::Critical);
        EXPECT_EQ(ui.Messages().back().title, "File Load");
        EXPECT_EQ(ui.Messages().back().text,
                  "empty.txt\r\nNo container definition found in file  ");
        EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Error Loading");
        EXPECT_FALSE(std::filesystem::exists(recent.CopyPath(0)));
    }
}

TEST_F(ColonRecordReader, CutsOfAFileNeverCrash) {
    // The file is cut at every even length from 10 bytes up, with a ":::'" tail. DecodeChina is
    // called directly, and it may never create more containers than the number of "50:"
    // occurrences in the bytes.
    for (std::size_t cut = 10; cut <= kColonPlan.size(); cut += 2) {
        const std::string bytes = kColonPlan.substr(0, cut) + ":::'";
        NoProgress progress;
        ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, progress};
        DecodeChina(bytes, "cut.txt", target);
        int containers = 0;
        for (auto at = bytes.find("50:"); at != std::string::npos; at = bytes.find("50:", at + 1))
            ++containers;
        EXPECT_LE(Count(), containers);
    }
}

}  // namespace
}  // namespace quaymark::test
