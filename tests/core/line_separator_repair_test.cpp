/*
 * Tests the repair of EDIFACT files whose segments are split by line breaks. One part is a
 * byte-level pass that drops control bytes and, when the file's first bytes hold no apostrophe,
 * turns each line break into an apostrophe terminator. The other is a session step that reads an
 * input file, writes the repaired copy under another name and may offer to load it.
 * LacksSegmentTerminator detects the mode that RemoveLineSeparators applies. RepairLineFeeds
 * reports through the session's messages before OfferToLoadRepaired asks whether to decode the
 * result. A failed or refused repair must leave the input and the folder untouched.
 */
#include "readers/line_separator_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "decode_fixture.h"
#include "export/plan_dump.h"
#include "platform/file_helpers.h"
#include "session/line_feed_repair.h"

namespace quaymark::test {
namespace {

TEST(LineSeparatorRepair, ControlBytesGoAndCrBecomesTheTerminatorWhenTheFileHasNone) {
    struct Case {
        const char* name;
        std::string input;
        bool separatorMode;
        std::string output;
        // Equals the input length minus the output length in every case. A CR LF turned into one
        // apostrophe counts 1, a lone LF or CR turned into one counts 0, and each dropped byte
        // counts 1.
        std::int64_t removed;
    };
    // Exactly the probe length in bytes, so an apostrophe placed right after them falls outside
    // what LacksSegmentTerminator inspects.
    const std::string unterminated(kSeparatorProbeBytes, 'A');
    // Only a CR directly followed by LF merges into one break; LF then CR is two breaks and gives
    // two apostrophes. With no break at the end, no terminator is added after the last segment.
    const Case cases[] = {
        {"segments then CR LF lose two bytes each", "UNB+A'\r\nUNH+1'\r\nLOC+147'\r\n", false,
         "UNB+A'UNH+1'LOC+147'", 6},
        {"a segment broken over lines is joined", "UNB+A'FTX+AAA+++LONG\r\nTEXT'", false,
         "UNB+A'FTX+AAA+++LONGTEXT'", 2},
        {"one segment per line gets the terminator", "UNB+A\r\nUNH+1\r\n", true, "UNB+A'UNH+1'", 2},
        {"line feeds alone end segments too", "UNB+A\nUNH+1\nUNT+2\n", true, "UNB+A'UNH+1'UNT+2'",
         0},
        {"so do carriage returns alone", "UNB+A\rUNH+1\r", true, "UNB+A'UNH+1'", 0},
        {"mixed breaks, each one terminator", "UNB+A\r\nUNH+1\nBGM\rUNT\n\r", true,
         "UNB+A'UNH+1'BGM'UNT''", 1},
        {"a blank line is an empty segment", "UNB+A\n\nUNH+1", true, "UNB+A''UNH+1", 0},
        {"tabs and other control bytes go in both modes", "UNB\t+A\x01\r\n", true, "UNB+A'", 3},
        {"a clean file is copied unchanged", "UNB+A'UNH+1'", false, "UNB+A'UNH+1'", 0},
        {"control bytes only leave nothing", std::string("\x01\t\x1f\0", 4), true, "", 4},
        {"an apostrophe past the first bytes is not seen", unterminated + "'\r\n", true,
         unterminated + "''", 1},
        {"bytes above 127 are kept", "UNB+\xe9\xff'\r\n", false, "UNB+\xe9\xff'", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each input is chosen so that the detected mode matches the mode the case then forces.
        EXPECT_EQ(LacksSegmentTerminator(c.input), c.separatorMode);
        NoProgress progress;
        const RepairedBytes repaired = RemoveLineSeparators(c.input, c.separatorMode, progress);
        EXPECT_EQ(repaired.bytes, c.output);
        EXPECT_EQ(repaired.removed, c.removed);
    }
}

TEST(LineSeparatorRepair, ACrLfSplitAcrossEightByteRunsIsStillOneBreak) {
    // Offsets 0 to 16 move the CR LF through every position of two 8-byte runs, including a CR
    // that ends one run while its LF starts the next.
    for (std::size_t offset = 0; offset < 17; ++offset) {
        SCOPED_TRACE(offset);
        const std::string segment(offset, 'A');
        NoProgress progress;
        const RepairedBytes repaired =
            RemoveLineSeparators(segment + "\r\n" + segment + "\n" + segment, true, progress);
        EXPECT_EQ(repaired.bytes, segment + "'" + segment + "'" + segment);
        // The CR LF becomes one apostrophe, removing 1 byte, and the lone LF becomes another,
        // removing none.
        EXPECT_EQ(repaired.removed, 1);
    }
}

TEST(LineSeparatorRepair, EveryByteBelow32GoesWhereverItStands) {
    // Each byte value once, at every place within a run of eight bytes.
    std::string allBytes;
    // Holds all 256 byte values, of which only the 32 below 32 are expected to go.
    for (int value = 0; value < 256; ++value) allBytes += static_cast<char>(value);
    // Nine offsets shift the block so that each value falls at each of the eight places in a run.
    for (std::size_t offset = 0; offset < 9; ++offset) {
        SCOPED_TRACE(offset);
        // The tail adds 0xA0 and a space, which must stay, and a CR LF, which in this mode is
        // simply dropped.
        const std::string input = std::string(offset, 'A') + allBytes + "\xa0\x20\r\n";
        std::string kept;
        std::copy_if(input.begin(), input.end(), std::back_inserter(kept),
                     [](char c) { return static_cast<unsigned char>(c) >= 32; });
        NoProgress progress;
        const RepairedBytes repaired = RemoveLineSeparators(input, false, progress);
        EXPECT_EQ(repaired.bytes, kept);
        // That is 32 control bytes from the block plus the CR and LF from the tail.
        EXPECT_EQ(repaired.removed, 34);
    }
}

using LineFeedRepairTest = DecodeFixture;

// The expected clean output of each repair below: segments ended by apostrophes, with no line
// breaks.
const std::string kBrokenPlan =
    Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5", "LOC+11+NLRTM"});

// Inserts CR LF after every apostrophe; the next search starts past the apostrophe and the two
// bytes just inserted.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 3))
        text.insert(at + 1, "\r\n");
    return text;
}

TEST_F(LineFeedRepairTest, TheRepairedFileIsOfferedAndLoaded) {
    const std::string broken = WithLineBreaks(kBrokenPlan);
    const std::string input = folder.Write("broken.edi", broken).string();
    const std::string output = folder.File("clean.edi").string();
    SessionUi session = ui.Ui();
    const LineFeedRepair repair = RepairLineFeeds(session, input, output);
    ASSERT_TRUE(repair.Ok()) << repair.error;
    // The broken file still has apostrophes, so line breaks are only removed, not turned into
    // terminators.
    EXPECT_FALSE(repair.separatorMode);
    EXPECT_EQ(ui.MessagePane(),
              "Filtering ... \r\nIn file : " + input + "\r\nOut file : " + output);
    // The clean bytes go to the output, and the input stays byte for byte as it was.
    EXPECT_EQ(folder.Read("clean.edi"), kBrokenPlan);
    EXPECT_EQ(folder.Read("broken.edi"), broken);

    // The queued Yes answers the load question, so the repaired file is decoded into the
    // workspace.
    ui.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(OfferToLoadRepaired(workspace, session, &recent, repair, output));
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().kind, MessageKind::Question);
    // Seven segments, each followed by CR LF.
    EXPECT_EQ(ui.Messages().back().text,
              "Cleared  7 lines.\r\nDo you want to load file in viewer?");
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Decoding file :  " + output);
    // Loading goes through the recent-files list passed in, whose first copy name becomes the
    // workspace path.
    EXPECT_EQ(workspace.currentBapliePath, RecentFiles::CopyName(0));
}

TEST_F(LineFeedRepairTest, AFileWithoutTerminatorsIsToldAndRepaired) {
    std::string lines = kBrokenPlan;
    // Replaces every apostrophe with CR LF so the file has no terminator at all; the search
    // restarts at the CR, which is never an apostrophe.
    for (std::size_t at = lines.find('\''); at != std::string::npos; at = lines.find('\'', at))
        lines.replace(at, 1, "\r\n");
    const std::string path = folder.Write("lines.edi", lines).string();
    const std::string output = folder.File("fixed.edi").string();
    SessionUi session = ui.Ui();
    const LineFeedRepair repair = RepairLineFeeds(session, path, output);
    ASSERT_TRUE(repair.Ok()) << repair.error;
    EXPECT_TRUE(repair.separatorMode);
    // Separator mode is announced by exactly one Information message, before any offer to load.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.Messages()[0].text,
              "File\r\n" + path +
                  "\r\nis missing BAPLIE line separator. Instead of CR/LF program will insert "
                  "separator character!");
    // Each CR LF turns back into an apostrophe, giving the same bytes as the clean plan.
    EXPECT_EQ(folder.Read("fixed.edi"), kBrokenPlan);
    EXPECT_EQ(folder.Read("lines.edi"), lines);
    // Answering No makes the offer return false and load nothing.
    ui.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(OfferToLoadRepaired(workspace, session, &recent, repair, output));
    EXPECT_EQ(ui.Messages().back().text,
              "Cleared  4 lines.\r\nDo you want to load file in viewer?");
    EXPECT_EQ(Count(), 0);
}

// The public line-fed plan with its apostrophes taken out: each segment ends
// with a line feed only. Repaired, it decodes as the one-line original does.
TEST_F(LineFeedRepairTest, ARealPlanWhoseSegmentsEndWithLineFeedsOnly) {
    const std::filesystem::path shared = QUAYMARK_SHARED_DATA;
    const auto lineFed = shared / "baplie" / "php-edifact__edifact__D95BBAPLIE_lf.edi";
    const auto oneLine = shared / "baplie" / "php-edifact__edifact__D95BBAPLIE_oneline.edi";
    if (!std::filesystem::exists(lineFed) || !std::filesystem::exists(oneLine))
        GTEST_SKIP() << "public data not present";
    // Dropping the apostrophe before each line feed leaves segments ended by a line feed alone;
    // the search resumes at the line feed left in place.
    std::string lines = ReadFile(lineFed).bytes;
    for (std::size_t at = lines.find("'\n"); at != std::string::npos; at = lines.find("'\n", at))
        lines.erase(at, 1);
    const std::string input = folder.Write("lines.edi", lines).string();
    const std::string output = folder.File("fixed.edi").string();
    SessionUi session = ui.Ui();
    const LineFeedRepair repair = RepairLineFeeds(session, input, output);
    ASSERT_TRUE(repair.Ok()) << repair.error;
    EXPECT_TRUE(repair.separatorMode);
    ASSERT_TRUE(Open(output).Loaded());
    EXPECT_EQ(Count(), 2799);
    // The repaired file's dump is taken before the one-line file is opened, since both dumps read
    // the same workspace store.
    const std::string repaired = DumpJson(workspace.store, "");
    ASSERT_TRUE(Open(oneLine.string()).Loaded());
    EXPECT_EQ(repaired, DumpJson(workspace.store, ""));
}

// The file given is never written: neither by its own name nor through a link.
TEST_F(LineFeedRepairTest, TheInputIsNeverTheOutput) {
    const std::string lines = WithLineBreaks(kBrokenPlan);
    const std::filesystem::path input = folder.Write("lines.edi", lines);
    // A symbolic link and a hard link both reach the input under other names, so a check by name
    // alone would not catch them.
    std::filesystem::create_symlink(input, folder.File("link.edi"));
    std::filesystem::create_hard_link(input, folder.File("hard.edi"));
    // Each output name reaches the input by a different route and must be refused.
    for (const char* output : {"lines.edi", "link.edi", "hard.edi"}) {
        SCOPED_TRACE(output);
        SessionUi session = ui.Ui();
        const std::size_t before = ui.Messages().size();
        const LineFeedRepair repair =
            RepairLineFeeds(session, input.string(), folder.File(output).string());
        EXPECT_FALSE(repair.Ok());
        // The error must say that the input is never written and must name the refused output
        // path.
        EXPECT_NE(repair.error.find("never written"), std::string::npos) << repair.error;
        EXPECT_NE(repair.error.find(folder.File(output).string()), std::string::npos);
        ASSERT_EQ(ui.Messages().size(), before + 1);
        EXPECT_EQ(ui.Messages().back().kind, MessageKind::Critical);
        // After each refusal the input content and both links are unchanged.
        EXPECT_EQ(folder.Read("lines.edi"), lines);
        EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.edi")));
        EXPECT_TRUE(std::filesystem::equivalent(input, folder.File("hard.edi")));
    }
    // Only the input and its two links remain, so no output file was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              3);
}

TEST_F(LineFeedRepairTest, WhatCannotBeReadOrWrittenIsToldAndNothingIsWritten) {
    const std::string good = folder.Write("good.edi", WithLineBreaks(kBrokenPlan)).string();
    struct Case {
        const char* name;
        std::string input;
        std::string output;
    };
    // Covers a missing input, a folder given as the input, and an output whose folder does not
    // exist.
    const Case cases[] = {
        {"missing input", folder.File("absent.edi").string(), folder.File("out.edi").string()},
        {"input is a folder", folder.Path().string(), folder.File("out.edi").string()},
        {"output in a missing folder", good, folder.File("no/such/out.edi").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionUi session = ui.Ui();
        const std::size_t before = ui.Messages().size();
        const LineFeedRepair repair = RepairLineFeeds(session, c.input, c.output);
        EXPECT_FALSE(repair.Ok());
        ASSERT_EQ(ui.Messages().size(), before + 1);
        EXPECT_EQ(ui.Messages().back().kind, MessageKind::Critical);
        // The single Critical message carries the same text as the returned error.
        EXPECT_EQ(ui.Messages().back().text, repair.error);
        EXPECT_FALSE(std::filesystem::exists(c.output));
        // No offer to load what was not written.
        EXPECT_FALSE(OfferToLoadRepaired(workspace, session, &recent, repair, c.output));
        EXPECT_EQ(ui.Messages().size(), before + 1);
    }
    // Only good.edi remains, so no output file and no missing folder was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace quaymark::test
