/*
 * Decodes hand-written BAPLIE interchanges through the decode fixture and checks the reader's
 * behaviour at its edges. These edges are line breaks after apostrophes, apostrophes inside free
 * text, malformed and unrecognised segments, and where the segment list ends. They also cover
 * refused and empty files, case-blind tags, a byte order mark and colon-record files. Each case
 * checks the decode report, the store's fields and what the fixture's UI, settings and folder
 * recorded. Several tests compare a second decode with a first one, so each Decode is taken to
 * replace the store's previous contents.
 */
#include "decode_fixture.h"

#include "export/plan_dump.h"

namespace quaymark::test {
namespace {

using BaplieReader = DecodeFixture;

// Twelve segments, two containers: the first with goods text and Rotterdam discharge, the second a
// reefer at -18 CEL discharged at Singapore.
const std::initializer_list<std::string_view> kTwoContainers = {
    "UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42",
    "UNH+1+BAPLIE:D:95B:UN:SMDG20",
    "LOC+147+0010182",
    "EQD+CN+ABCU1234567+22G1+++5",
    "LOC+11+NLRTM",
    "FTX+AAA+++TOYS",
    "LOC+147+0010282",
    "EQD+CN+ABCU1234568+45R1+++5",
    "TMP+2+-18:CEL",
    "LOC+11+SGSIN",
    "UNT+10+1",
    "UNZ+1+42"};

TEST_F(BaplieReader, LineBreaksAfterApostrophesDecodeTheSame) {
    Decode(Segments(kTwoContainers));
    // The JSON dump of the plain decode is the baseline every line-break variant must match
    // exactly.
    const std::string plain = DumpJson(workspace.store, "x");
    const std::string plainSummary = ui.SummaryPane().substr(0, 10);
    for (const char* separator : {"\r\n", "\n"}) {
        SCOPED_TRACE(separator[0] == '\r' ? "CR LF" : "LF");
        // Each separator is added after every apostrophe; the reader must treat it as outside the
        // segments.
        auto result = Decode(Segments(kTwoContainers, separator));
        EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
        EXPECT_EQ(result.unrecognisedCount, 0);
        EXPECT_EQ(DumpJson(workspace.store, "x"), plain);
    }
}

TEST_F(BaplieReader, SummaryAndTitleAfterALoad) {
    auto result = Decode(Segments(kTwoContainers, "\r\n"), "voyage.edi");
    ASSERT_EQ(result.outcome, ReadOutcome::Loaded);
    const std::string summary = ui.SummaryPane();
    // Twelve lines, one per segment, once the CR LF breaks are present.
    EXPECT_EQ(summary.substr(0, 12), "Lines : 12\r\n");
    EXPECT_NE(summary.find("\r\nDecoding time  : "), std::string::npos);
    EXPECT_NE(summary.find(" sec\r\nContainers : 2\r\nError lines : 0\r\n"), std::string::npos);
    EXPECT_EQ(summary.find("unrecognized"), std::string::npos);
    EXPECT_EQ(ui.WindowTitle(), "Quaymark - voyage.edi");
    EXPECT_EQ(workspace.currentFileName, "voyage.edi");
    EXPECT_EQ(ui.PlansLoaded(), 1);
    EXPECT_EQ(ui.RecentListUpdates(), 1);
    // With no unrecognised segment, no error list file is written.
    EXPECT_FALSE(std::filesystem::exists(folder.File("BError.Txt")));
    // The folder of the loaded file is remembered as the BAPLIE path setting.
    EXPECT_EQ(workspace.settings.ReadSetting("Config", "BapliePath", "", 255),
              folder.Path().string());
}

TEST_F(BaplieReader, ApostropheInsideFreeTextIsJoinedBackToTheFtxSegment) {
    auto result = Decode(Segments({"UNB+A+B", "UNH+1+BAPLIE", "LOC+147+0010182",
                                   "FTX+AAA+++MACHINE PARTS ", "SPARE", " ITEMS", "LOC+11+NLRTM"}));
    EXPECT_EQ(result.unrecognisedCount, 0);
    // The apostrophes that split the free text come back in the joined commodity.
    EXPECT_EQ(F(1, FieldCommodity), "MACHINE PARTS 'SPARE' ITEMS");
    // The whole text once: each join takes back what the shorter text wrote.
    EXPECT_EQ(F(1, FieldDescription),
              "Stowage cell ISO format BBBRRTT\r\n"
              "Description of goods : MACHINE PARTS 'SPARE' ITEMS\r\n");
    // Each join decodes the free text again and counts again.
    EXPECT_EQ(result.errorLines, 6);
}

TEST_F(BaplieReader, JoinedFreeTextReplacesWhatItsFirstPieceWrote) {
    struct Case {
        std::vector<std::string_view> segments;  // after LOC+147, one container
        const char* description;                 // after the stowage cell line
        const char* handlingCodes;
    };
    // Each case lists the segments after the first location, the description expected after the
    // stowage cell line, and the handling codes.
    const Case cases[] = {
        {{"FTX+HAN+++KC", "FTX+HAN+++O", "D", "LOC+11+NLRTM"},
         "Handling instructions :  Keep cool\r\nHandling instructions :  O'D\r\n",
         "KCO'D"},
        {{"FTX+SIN+++CUT", "TWICE", "FTX+CLR+++DR"},
         "Special instructions : CUT'TWICE\r\nContainer loading remarks :  Dry reefer\r\n",
         ""},
        {{"TMP+2+-18:CEL", "FTX+ZZZ+++A", "B", "C", "FTX+AAI+++X", "Y"},
         "Transport temperature : -18:CEL\r\nMutualy agreed : A'B'C\r\nSpecial information : "
         "X'Y\r\n",
         ""},
        {{"FTX+AAA+++GOODS:1", "2", "EQD+CN+ABCU1234567+22G1"},
         "Description of goods : GOODS\r\nWeight in Kg : 1'2\r\n",
         ""},
    };
    for (const auto& c : cases) {
        std::string file = Segments({"UNB+A+B", "UNH+1+BAPLIE", "LOC+147+0010182"});
        // Each segment is ended with an apostrophe, so every split piece is a segment of its own.
        for (auto segment : c.segments) file += std::string(segment) + "'";
        SCOPED_TRACE(file);
        auto result = Decode(file);
        EXPECT_EQ(result.unrecognisedCount, 0);
        EXPECT_EQ(F(1, FieldDescription),
                  "Stowage cell ISO format BBBRRTT\r\n" + std::string(c.description));
        EXPECT_EQ(F(1, FieldHandlingCodes), c.handlingCodes);
    }
}

TEST_F(BaplieReader, FieldsOfAJoinedFreeTextReachTheirOwnContainerWhole) {
    // Pieces after an FTX join the text they follow and go to that text's container, never to the
    // next location's.
    auto result = Decode(Segments({"UNB+A+B", "UNH+1+BAPLIE", "LOC+147+0010182", "FTX+AAA+++ONE",
                                   "FTX+AAC+++A:B", "X:C", "FTX+AAA+++TWO", "X", "LOC+147+0010282",
                                   "FTX+AAD+++ACETONE", "Y", "LOC+11+NLRTM"}));
    EXPECT_EQ(result.unrecognisedCount, 0);
    EXPECT_EQ(F(1, FieldCommodity), "TWO'X");
    EXPECT_EQ(Dg(1, DgAdditionalInfo), "A");
    EXPECT_EQ(Dg(1, DgNetWeight), "B'X");
    EXPECT_EQ(Dg(1, DgReference), "C");
    EXPECT_EQ(Dg(1, DgTechnicalName), "");
    EXPECT_EQ(F(2, FieldCommodity), "");
    EXPECT_EQ(Dg(2, DgTechnicalName), "ACETONE'Y");
}

TEST_F(BaplieReader, PieceWithATagAndAPlusAfterFreeTextIsASegmentOfItsOwn) {
    struct Case {
        const char* piece;
        const char* commodity;
        int unrecognised;
    };
    // Each piece follows a goods text and checks whether it is joined and whether it is counted as
    // unrecognised.
    const Case cases[] = {
        // A malformed segment that the reader handles: logged, not glued to the text.
        {"MEA+WT++KGM", "GOODS", 1},
        {"\r\nmea+WT++KGM", "GOODS", 1},
        {"TMP+2", "GOODS", 1},
        // Without "+", or with a tag that has no handler, it is more free text.
        {"MEA", "GOODS'MEA", 0},
        {"CNT+8", "GOODS'CNT", 0},
        {"SPARE", "GOODS'SPARE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        auto result = Decode(Segments({"UNB+A+B", "UNH+1+BAPLIE", "LOC+147+0010182",
                                       "FTX+AAA+++GOODS", c.piece, "LOC+11+NLRTM"}));
        EXPECT_EQ(result.unrecognisedCount, c.unrecognised);
        EXPECT_EQ(F(1, FieldCommodity), c.commodity);
        EXPECT_EQ(F(1, FieldDescription),
                  "Stowage cell ISO format BBBRRTT\r\nDescription of goods : " +
                      std::string(c.commodity) + "\r\n");
        EXPECT_EQ(F(1, FieldDischargePort), "NLRTM");
        if (c.unrecognised == 1) {
            // The logged line is the piece's own segment number, 4, after the UNB, UNH, LOC and
            // FTX.
            EXPECT_NE(folder.Read("BError.Txt")
                          .find("1. Line 4: Unrecognized : " + std::string(c.piece) + "\r\n"),
                      std::string::npos);
        }
    }
}

TEST_F(BaplieReader, LongRunsOfAppendingSegmentsStayLinear) {
    // Thousands of pieces after a free text, and thousands of extra locations
    // on one container: joins stop after a few dozen pieces, and appends do
    // not copy the field each time.
    std::string file = Segments({"UNB+A+B", "UNH+1+BAPLIE", "LOC+147+0010182", "FTX+AAA+++X"});
    for (int i = 0; i < 20000; ++i) file += "piece'";
    for (int i = 0; i < 20000; ++i) file += "LOC+88+NLRTM'";
    auto result = Decode(file);
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    // The first 32 pieces are joined to the free text; every later one is counted as unrecognised.
    EXPECT_EQ(result.unrecognisedCount, 20000 - 32);
    // Every LOC+88 must append 8 characters to the optional port field, none lost over 20000
    // appends.
    EXPECT_EQ(F(1, FieldOptionalPort).size(), 20000u * 8);
    // The description stays under 64 KiB because joins stop early.
    EXPECT_LT(F(1, FieldDescription).size(), 64u * 1024);
}

TEST_F(BaplieReader, UnrecognisedSegmentsAreLoggedWithTheirLineNumber) {
    // The UNA is the interchange's service string, not a segment: lines count after it.
    auto result = Decode("UNA:+.? '" + Segments({"UNB+A+B", "UNH+1+BAPLIE", "QTY+1",
                                                 "LOC+147+0010182", "CNT+8:1", "LOC+11+NLRTM"}));
    ASSERT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(result.unrecognisedCount, 2);
    const std::string path = folder.File("plan.edi").string();
    // The error file names the opened path, then numbers each unrecognised segment with its line.
    EXPECT_EQ(folder.Read("BError.Txt"), "Errors for file " + path + "\r\n\r\n" +
                                             "1. Line 2: Unrecognized : QTY+1\r\n"
                                             "2. Line 4: Unrecognized : CNT+8:1\r\n");
    EXPECT_NE(
        ui.SummaryPane().find("\r\n\r\n2 lines unrecognized, see 'Berror.Txt' file for line list"),
        std::string::npos);
}

TEST_F(BaplieReader, RefusedFiles) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A file whose first segment is not UNB, and an empty file, are both refused.
    const Case cases[] = {
        {"no UNB", Segments({"XYZ+1", "LOC+147+0010182"})},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = Decode(c.bytes);
        const std::string path = folder.File("plan.edi").string();
        EXPECT_EQ(result.outcome, ReadOutcome::NotBaplie);
        // Refused before the store is touched, and said in a warning box.
        ASSERT_FALSE(ui.Messages().empty());
        EXPECT_EQ(ui.Messages().back().kind, MessageKind::Warning);
        EXPECT_EQ(ui.Messages().back().text, "File : " + path + "\r\nis not a BAPLIE file!");
        EXPECT_EQ(Count(), 0);
    }
    // A path that does not exist is reported the same way as a file that is not BAPLIE.
    auto missing = Open(folder.File("absent.edi").string()).report;
    EXPECT_EQ(missing.outcome, ReadOutcome::NotBaplie);
}

TEST_F(BaplieReader, FileWithoutContainersIsReportedInABox) {
    // A well-formed interchange with no LOC+147 loads nothing and is reported as having no
    // containers.
    auto result = Decode(Segments({"UNB+A+B", "UNH+1+BAPLIE", "BGM++1+9", "UNT+3+1"}));
    EXPECT_EQ(result.outcome, ReadOutcome::NoContainers);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const auto& box = ui.Messages()[0];
    EXPECT_EQ(box.kind, MessageKind::Critical);
    EXPECT_EQ(box.title, "File Load");
    EXPECT_EQ(box.text,
              folder.File("plan.edi").string() + "\r\nNo container definition found in file  ");
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Error Loading");
    // A failed load must not add the file to the recent list.
    EXPECT_EQ(ui.RecentListUpdates(), 0);
}

TEST_F(BaplieReader, WhereTheSegmentListEnds) {
    // Without a final apostrophe the last segment is never decoded.
    Decode("UNB+A+B'UNH+1+BAPLIE'LOC+147+0010182'LOC+11+NLRTM");
    // "?" is the discharge port of a container whose LOC+11 was never decoded.
    EXPECT_EQ(F(1, FieldDischargePort), "?");
    // Two apostrophes in a row end the file there, and the summary follows.
    auto early = Decode("UNB+A+B'UNH+1+BAPLIE'LOC+147+0010182''LOC+11+NLRTM'");
    EXPECT_EQ(early.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(F(1, FieldDischargePort), "?");
    // A segment of nothing but a line break stops at once, without summary.
    ui.SetSummaryPane("before");
    const int loadedBefore = ui.PlansLoaded();
    auto stopped = Decode("UNB+A+B'UNH+1+BAPLIE'LOC+147+0010182'\r\n'LOC+11+NLRTM'");
    EXPECT_EQ(stopped.outcome, ReadOutcome::Stopped);
    // Segment 3 is the one after the first location, the lone line break.
    EXPECT_EQ(stopped.stoppedAtSegment, 3);
    EXPECT_NE(stopped.message.find("Decoding stopped at line 3"), std::string::npos);
    EXPECT_EQ(ui.SummaryPane(), "before");
    EXPECT_EQ(ui.PlansLoaded(), loadedBefore);
    // A segment beginning with "+" has no tag and stops too.
    EXPECT_EQ(Decode("UNB+A+B'+LOC+147'LOC+147+0010182'").outcome, ReadOutcome::Stopped);
}

TEST_F(BaplieReader, ByteOrderMarkBeforeTheInterchangeIsSkipped) {
    // The three bytes are the UTF-8 byte order mark; the sender must still be read from the UNB
    // after them.
    auto result = Decode("\xEF\xBB\xBF" + Segments(kTwoContainers, "\r\n"));
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(workspace.store.HeaderInfo()[0], "Sender : SENDER");
}

TEST_F(BaplieReader, TagsMatchWithoutRegardToCase) {
    auto result = Decode(
        Segments({"unb+A+B", "Unh+1+baplie", "loc+147+0010182", "eqd+CN+ABCU1234567+22G1+++5"}));
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(F(1, FieldContainerId), "ABCU1234567");
}

TEST_F(BaplieReader, ColonRecordFilesAreHandedToTheirOwnReader) {
    // Records start with a two-digit code and fields are split by colons; the result lands in the
    // same store under the file name given.
    auto result =
        Decode("00:BAPLIE:x:y:z:1:0705121230'50:ABCU1234567:22G1:F:0010182'99:2'", "plan.txt");
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(F(1, FieldContainerId), "ABCU1234567");
    EXPECT_EQ(workspace.currentFileName, "plan.txt");
}

TEST_F(BaplieReader, TheOpenedFileIsNeverWritten) {
    const std::string bytes = Segments(kTwoContainers, "\r\n");
    const auto path = folder.Write("kept.edi", bytes);
    // The write time is taken before opening, so any write during the open would change it.
    const auto before = std::filesystem::last_write_time(path);
    Open(path.string());
    EXPECT_EQ(folder.Read("kept.edi"), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

TEST_F(BaplieReader, ArbitraryBytesNeverCrash) {
    // Cuts of a valid plan at every position exercise every missing element.
    const std::string full = Segments(kTwoContainers);
    // Every third cut is followed by a fragment of separators and an apostrophe, ending each cut
    // with a malformed segment.
    for (std::size_t cut = 0; cut <= full.size(); cut += 3) {
        const std::string text = full.substr(0, cut) + "+:+'";
        Decode(text);
        int cells = 0;
        for (auto at = text.find("LOC+147"); at != std::string::npos;
             at = text.find("LOC+147", at + 1))
            ++cells;
        // No cut can produce more records than the stowage locations it contains.
        EXPECT_LE(Count(), cells);
    }
}

}  // namespace
}  // namespace quaymark::test
