/*
 * Tests opening a BAPLIE plan through DecodeFixture. DecodeBaplie alone fills a store and returns
 * a ReadReport, while Open and Decode run the whole sequence that also reads the file, writes the
 * BError.Txt log and updates the recording window. The cases cover the report's counts and first
 * unrecognised lines, files that cannot be read or are too large, a failed load after a good one,
 * files that are no plan at all, an unwritable log, and a pane that stops listing after ten
 * thousand lines. A last test checks that RecordingUi fails the test when it is asked a question
 * for which no answer was queued.
 */
#include "session/open_plan.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "decode_fixture.h"
#include "readers/baplie_reader.h"

namespace quaymark::test {
namespace {

using OpenPlanTest = DecodeFixture;

// One container (a bay location, its EQD and discharge port), then a CNT, a break-bulk EQD and an
// unknown XYZ segment.
const std::string kPlan = Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5", "LOC+11+NLRTM",
                                   "CNT+8:1", "EQD+BB+PIPES", "XYZ+1"});

TEST_F(OpenPlanTest, AReaderWithoutAWindowFillsTheStoreAndReports) {
    NoProgress progress;
    ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, progress};
    const ReadReport report = DecodeBaplie(kPlan, "memory.edi", target);
    EXPECT_EQ(report.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(report.segmentCount, 10);
    // The CNT and the XYZ are the two segments the reader does not recognise here; the break-bulk
    // EQD instead sets breakBulkFound.
    EXPECT_EQ(report.unrecognisedCount, 2);
    ASSERT_EQ(report.firstUnrecognised.size(), 2u);
    EXPECT_EQ(report.firstUnrecognised[0].line, 5);
    EXPECT_EQ(report.firstUnrecognised[0].text, "CNT+8:1");
    EXPECT_EQ(report.firstUnrecognised[1].line, 7);
    EXPECT_TRUE(report.breakBulkFound);
    // Nothing but the store changed: no log, no settings, no window.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    // The pane keeps only its idle line, since DecodeBaplie is given no window to write to.
    EXPECT_EQ(ui.MessagePane(), "Idle\r\n");
    EXPECT_EQ(workspace.currentFileName, "");
}

TEST_F(OpenPlanTest, TheSequenceTellsTheWindowInOrder) {
    // Decode runs the window-facing sequence, so the loaded count, the break-bulk switch, the
    // title, the summary and the log all change.
    const ReadReport report = Decode(kPlan, "voyage.edi");
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(ui.PlansLoaded(), 1);
    EXPECT_EQ(ui.PlansAbsent(), 0);
    EXPECT_TRUE(ui.BreakBulkEnabled());
    EXPECT_EQ(ui.WindowTitle(), "Quaymark - voyage.edi");
    EXPECT_NE(ui.SummaryPane().find("2 lines unrecognized, see 'Berror.Txt' file"),
              std::string::npos);
    EXPECT_NE(folder.Read("BError.Txt").find("2. Line 7: Unrecognized : XYZ+1\r\n"),
              std::string::npos);
}

TEST_F(OpenPlanTest, AFileThatCannotBeReadSaysWhy) {
    // A missing file comes back as NotBaplie, with the read error in brackets under the warning
    // text.
    const OpenPlanResult missing = Open(folder.File("absent.edi").string());
    EXPECT_FALSE(missing.Loaded());
    EXPECT_EQ(missing.report.outcome, ReadOutcome::NotBaplie);
    EXPECT_EQ(missing.readError, "the file does not exist");
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().kind, MessageKind::Warning);
    EXPECT_EQ(ui.Messages().back().title, "File Load");
    EXPECT_EQ(ui.Messages().back().text,
              "File : " + folder.File("absent.edi").string() +
                  "\r\nis not a BAPLIE file!\r\n(the file does not exist)");
    // A folder path fails with a reason of its own.
    const OpenPlanResult folderGiven = Open(folder.Path().string());
    EXPECT_EQ(folderGiven.readError, "it is a folder, not a file");
}

TEST_F(OpenPlanTest, AFileAboveTheSizeLimitIsRefusedUnread) {
    // A sparse file: its size is all that is looked at.
    const auto path = folder.File("huge.edi");
    std::ofstream(path) << "UNB+A+B'";
    std::filesystem::resize_file(path, kMaxPlanFileBytes + 1);
    const OpenPlanResult result = Open(path.string());
    EXPECT_FALSE(result.Loaded());
    EXPECT_NE(result.readError.find("too large"), std::string::npos) << result.readError;
    // Nothing was decoded, so the store stays empty.
    EXPECT_EQ(Count(), 0);
}

TEST_F(OpenPlanTest, AFailedLoadAfterAGoodOneLeavesNoTraceOfIt) {
    ASSERT_TRUE(Open(folder.Write("good.edi", kPlan).string()).Loaded());
    const int absentBefore = ui.PlansAbsent();
    EXPECT_FALSE(
        Open(folder.Write("bad.edi", Segments({"UNB+A+B", "UNH+1+BAPLIE", "UNT+2+1"})).string())
            .Loaded());
    EXPECT_EQ(ui.PlansAbsent(), absentBefore + 1);
    EXPECT_EQ(Count(), 0);
}

// What is not a plan at all is refused before the loaded plan is let go: the
// store, panes and title stay, and a warning says why.
TEST_F(OpenPlanTest, AFileThatIsNoPlanKeepsTheLoadedOne) {
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {{"notes.edi", "not a plan"},
                   {"report.pdf", "%PDF-1.4\n1 0 obj"},
                   {"empty.edi", ""},
                   {"headless.edi", Segments({"UNH+1+BAPLIE", "LOC+147+0010182", "UNB+A+B"})}};
    // Each refused file is plain text, a PDF header, an empty file, or one whose UNB comes after
    // its UNH; none may change any trace of good.edi, and each adds exactly one warning.
    ASSERT_TRUE(Open(folder.Write("good.edi", kPlan).string()).Loaded());
    const std::string header = ui.MessagePane();
    const std::string summary = ui.SummaryPane();
    for (const auto& file : refused) {
        SCOPED_TRACE(file.name);
        const std::size_t shown = ui.Messages().size();
        const OpenPlanResult result = Open(folder.Write(file.name, file.bytes).string());
        EXPECT_EQ(result.report.outcome, ReadOutcome::NotBaplie);
        EXPECT_EQ(Count(), 1);
        // PlansAbsent stays at zero, unlike after the failed load above, because the loaded plan
        // is never let go.
        EXPECT_EQ(ui.PlansAbsent(), 0);
        EXPECT_EQ(ui.WindowTitle(), "Quaymark - good.edi");
        EXPECT_EQ(workspace.currentFileName, "good.edi");
        EXPECT_EQ(ui.MessagePane(), header);
        EXPECT_EQ(ui.SummaryPane(), summary);
        ASSERT_EQ(ui.Messages().size(), shown + 1);
        EXPECT_EQ(ui.Messages().back().kind, MessageKind::Warning);
        EXPECT_NE(ui.Messages().back().text.find("is not a BAPLIE file!"), std::string::npos);
    }
}

TEST_F(OpenPlanTest, AnUnwritableLogIsSaidInTheSummary) {
    // The log's place is taken by a folder, so it cannot be written.
    std::filesystem::create_directory(folder.File("BError.Txt"));
    ASSERT_EQ(Decode(kPlan).outcome, ReadOutcome::Loaded);
    // The decode still loads, but the summary reports that writing the list failed instead of
    // pointing to the file.
    EXPECT_EQ(ui.SummaryPane().find("see 'Berror.Txt'"), std::string::npos);
    EXPECT_NE(ui.SummaryPane().find("2 lines unrecognized; the list could not be written: Cannot "),
              std::string::npos)
        << ui.SummaryPane();
}

TEST_F(OpenPlanTest, ManyUnrecognisedSegmentsStayOutOfThePane) {
    // Without containers the pane keeps what the decode wrote into it.
    std::string plan = Segments({"UNB+A+B", "UNH+1+BAPLIE"});
    for (int i = 0; i < 12000; ++i) plan += "XYZ+" + std::to_string(i) + "'";
    ASSERT_EQ(Decode(plan).unrecognisedCount, 12000);
    const std::string& pane = ui.MessagePane();
    EXPECT_NE(pane.find("Line 10001: Unrecognized : XYZ+9999"), std::string::npos);
    EXPECT_EQ(pane.find("XYZ+10000"), std::string::npos);
    EXPECT_NE(pane.find("(further unrecognized lines are listed in 'BError.Txt' only)"),
              std::string::npos);
    // The log has every one of them.
    EXPECT_NE(folder.Read("BError.Txt").find("12000. Line 12001: Unrecognized : XYZ+11999\r\n"),
              std::string::npos);
}

TEST(QuestionStandIn, AQuestionNobodyExpectedFailsTheTest) {
    RecordingUi ui;
    // With no answer queued, a question fails the surrounding test and returns Cancel;
    // EXPECT_NONFATAL_FAILURE catches that failure and checks its text.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(ui.ShowMessage(MessageKind::Question, "Goto container", "Remove the filter?"),
                  MessageAnswer::Cancel),
        "unexpected question \"Goto container\": Remove the filter?");
    // A queued answer is used by the next question; a warning needs none and returns Ok.
    ui.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(ui.ShowMessage(MessageKind::Question, "t", "q"), MessageAnswer::Yes);
    EXPECT_EQ(ui.ShowMessage(MessageKind::Warning, "t", "w"), MessageAnswer::Ok);
}

}  // namespace
}  // namespace quaymark::test
