/*
 * Tests the recent-plans list. Each decoded plan with a new voyage becomes entry 0, its bytes are
 * copied to a RecentN.Bpr file in the workspace folder, and its caption is written to settings.
 * The fixture loads port names and the stored list. Decode writes bytes to a temporary file and
 * opens it through OpenPlan with the list attached. Voyage builds a small BAPLIE whose only
 * changing parts are the loading voyage and the container. CaptionOf gives the caption such a
 * header yields.
 */
#include "session/recent_files.h"

#include <gtest/gtest.h>

#include <string>

#include "decode_fixture.h"

namespace quaymark::test {
namespace {

// A plan whose header names its voyage: compilation time, departure, loading and discharge voyage.
std::string Voyage(std::string_view loadingVoyage, std::string_view container = "ABCU1234567") {
    const std::string von = "RFF+VON:" + std::string(loadingVoyage);
    const std::string eqd = "EQD+CN+" + std::string(container) + "+22G1+++5";
    // Segments joins these into one message. The UNT count and the control references stay the
    // same whatever voyage is given.
    return Segments({"UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42", "UNH+1+BAPLIE:D:95B:UN:SMDG20",
                     "DTM+137:0705121230:201", von, "TDT+20+D12+++MSK:172:20+++9V1234:103::VESSEL",
                     "LOC+5+NLRTM", "LOC+147+0010182", eqd, "LOC+11+SGSIN", "UNT+9+1", "UNZ+1+42"});
}

// The caption keeps the blank after each label's colon.
std::string CaptionOf(std::string_view loadingVoyage) {
    // Built from the DTM+137 value, the name loaded for NLRTM, the loading voyage and D12 from the
    // TDT segment.
    return "0705121230   Rotterdam -  " + std::string(loadingVoyage) + "/ D12";
}

class RecentFilesTest : public ::testing::Test {
  protected:
    RecentFilesTest() {
        // Port names must be loaded before any decode so the caption shows Rotterdam; Load then
        // reads the list saved in settings.
        workspace.reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\nSGSIN=Singapore\r\n");
        recent.Load();
    }

    ReadReport Decode(std::string_view name, std::string_view bytes) {
        SessionUi session = ui.Ui();
        return OpenPlan(workspace, session, folder.Write(name, bytes).string(), &recent).report;
    }
    std::string Setting(std::string_view section, std::string_view key) {
        return workspace.settings.ReadSetting(section, key, "", 255);
    }

    // Declaration order matters: workspace is built from folder's path, and recent from workspace.
    TempFolder folder;
    Workspace workspace{folder.Path()};
    RecentFiles recent{workspace};
    RecordingUi ui;
};

TEST_F(RecentFilesTest, ADecodedPlanBecomesEntryZeroWithACopy) {
    const std::string plan = Voyage("L01");
    ASSERT_EQ(Decode("a.edi", plan).outcome, ReadOutcome::Loaded);
    const std::string caption = CaptionOf("L01");
    EXPECT_EQ(RecentFiles::CaptionOf(workspace.store), caption);
    EXPECT_EQ(recent.Caption(0), caption);
    EXPECT_TRUE(recent.Visible(0));
    EXPECT_FALSE(recent.Visible(1));
    EXPECT_TRUE(recent.SeparatorVisible());
    EXPECT_EQ(recent.MenuCaption(0), "&1 " + caption);
    EXPECT_EQ(Setting("Recent", "Item0"), caption);
    EXPECT_EQ(Setting("Counts", "Files"), "1");
    EXPECT_EQ(folder.Read("Recent0.Bpr"), plan);
    EXPECT_EQ(workspace.currentBapliePath, "Recent0.Bpr");
}

TEST_F(RecentFilesTest, TheSameVoyageAgainChangesNothing) {
    const std::string first = Voyage("L01");
    Decode("a.edi", first);
    Decode("b.edi", Voyage("L02"));
    // The same file, then another file with the same header (letters in another case).
    Decode("b.edi", Voyage("L02"));
    // Worked trace: L01 is entry 0, and L02 pushes it to entry 1. Repeating L02, then l02 with
    // another container, adds nothing, so the match ignores letter case and the container. Files
    // still counts all four decodes, and Recent0.Bpr keeps the first L02 bytes.
    Decode("c.edi", Voyage("l02", "ZZZU0000000"));
    EXPECT_EQ(recent.Caption(0), CaptionOf("L02"));
    EXPECT_EQ(recent.Caption(1), CaptionOf("L01"));
    EXPECT_FALSE(recent.Visible(2));
    EXPECT_EQ(folder.Read("Recent0.Bpr"), Voyage("L02"));
    EXPECT_EQ(folder.Read("Recent1.Bpr"), first);
    EXPECT_EQ(Setting("Counts", "Files"), "4");
}

TEST_F(RecentFilesTest, FiveVoyagesKeepTheLastFourNewestFirst) {
    for (const char* voyage : {"V1", "V2", "V3", "V4", "V5"})
        Decode(std::string(voyage) + ".edi", Voyage(voyage));
    const char* expected[] = {"V5", "V4", "V3", "V2"};
    for (int k = 0; k < RecentFiles::kCount; ++k) {
        SCOPED_TRACE(k);
        const std::string caption = CaptionOf(expected[k]);
        EXPECT_EQ(recent.Caption(k), caption);
        EXPECT_EQ(Setting("Recent", "Item" + std::to_string(k)), caption);
        EXPECT_EQ(folder.Read(RecentFiles::CopyName(k)), Voyage(expected[k]));
    }
    // The fifth-oldest plan leaves no fifth copy behind.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Recent4.Bpr")));

    // The captions come back at the next start.
    RecentFiles reloaded(workspace);
    // A fresh list reading the same settings gets the captions back.
    reloaded.Load();
    EXPECT_EQ(reloaded.Caption(3), recent.Caption(3));
}

TEST_F(RecentFilesTest, OpeningAnEntryDecodesItsCopy) {
    Decode("a.edi", Voyage("L01"));
    Decode("b.edi", Voyage("L02"));
    // BapliePath is pointed elsewhere so the check below shows that opening an entry resets it.
    workspace.settings.WriteSetting("Config", "BapliePath", "/elsewhere");

    SessionUi session = ui.Ui();
    // Entry 1 is the older voyage, L01.
    ASSERT_TRUE(OpenRecentPlan(workspace, session, recent, 1).Loaded());
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Loading recent file Recent1.Bpr");
    EXPECT_EQ(ui.WindowTitle(), "Quaymark - " + CaptionOf("L01"));
    EXPECT_EQ(workspace.currentBapliePath, "Recent1.Bpr");
    // File > Open Baplie starts in the program folder next time.
    EXPECT_EQ(Setting("Config", "BapliePath"), folder.Path().string());
    // Its voyage is known: the list and the copies stay.
    EXPECT_EQ(recent.Caption(0), CaptionOf("L02"));
    EXPECT_EQ(folder.Read("Recent0.Bpr"), Voyage("L02"));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RecentFilesTest, AMissingCopyIsReported) {
    SessionUi session = ui.Ui();
    // Nothing has been decoded yet, so entry 2 has no copy to open.
    EXPECT_FALSE(OpenRecentPlan(workspace, session, recent, 2).Loaded());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Critical);
    EXPECT_EQ(ui.Messages()[0].text, "Recent file not found !");
    EXPECT_EQ(ui.PlansLoaded(), 0);
}

TEST_F(RecentFilesTest, AVoyageWithoutCompilationTimeKeepsOnePlaceAfterARestart) {
    // Without DTM+137 the caption starts with two blanks, which the
    // configuration file does not give back.
    std::string plan = Voyage("L07");
    // The erase also removes the segment's closing apostrophe.
    plan.erase(plan.find("DTM+137:0705121230:201'"), std::string("DTM+137:0705121230:201'").size());
    Decode("a.edi", plan);
    ASSERT_EQ(recent.Caption(0).substr(0, 2), "  ");

    RecentFiles restarted(workspace);
    restarted.Load();
    SessionUi session = ui.Ui();
    OpenPlan(workspace, session, folder.Write("again.edi", plan).string(), &restarted);
    // The restarted list reads the caption back without its leading blanks, yet the same plan must
    // not get a second entry or a Recent1.Bpr copy.
    EXPECT_FALSE(restarted.Visible(1));
    EXPECT_FALSE(std::filesystem::exists(folder.File("Recent1.Bpr")));
}

}  // namespace
}  // namespace quaymark::test
