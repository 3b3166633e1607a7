/*
 * Tests ReadRkemFile on the short fixed-column form of a ship list, and OpenPlan with
 * PlanFormat::Rkem, which reads such a list from disk and reports through the UI and the settings.
 * RkemColumns builds one line from its column strings. Read decodes bytes straight into the
 * workspace store, while OpenRkem first writes them to a file and runs the whole open path. Each
 * test then reads back fields of the decoded boxes, the store's header lines, the recorded
 * messages, the settings and the files left in the folder.
 */
#include "readers/rkem_reader.h"

#include <gtest/gtest.h>

#include "decode_fixture.h"
#include "platform/settings.h"

namespace quaymark::test {
namespace {

// The columns of one short-format line, each padded to its width.
struct RkemColumns {
    std::string position = "010182";
    std::string weight = "00245";
    std::string port = "NLR";
    std::string length = "40";
    std::string group = "RE";
    std::string height = "9.6";
    std::string settingOrClass = "-18";
    std::string id = "ABCU1234567";
    std::string vessel = "VSL";

    // Each column is cut or padded with blanks to its width; two blank columns follow the group.
    // The widths add up to 6+5+3+2+2+2+4+3+11+3 = 41 characters.
    std::string Line() const {
        auto pad = [](const std::string& text, std::size_t width) {
            std::string padded = text.substr(0, width);
            padded.resize(width, ' ');
            return padded;
        };
        return pad(position, 6) + pad(weight, 5) + pad(port, 3) + pad(length, 2) + pad(group, 2) +
               "  " + pad(height, 4) + pad(settingOrClass, 3) + pad(id, 11) + pad(vessel, 3);
    }
};

class RkemReader : public DecodeFixture {
  protected:
    ReadReport Read(std::string_view bytes) {
        NoProgress progress;
        ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, progress};
        return ReadRkemFile(bytes, "/lists/ship.txt", target);
    }
    OpenPlanResult OpenRkem(std::string_view bytes) {
        const std::string path = folder.Write("ship.rkm", bytes).string();
        SessionUi session = ui.Ui();
        return OpenPlan(workspace, session, path, &recent, PlanFormat::Rkem);
    }
};

TEST_F(RkemReader, TheColumnsOfALineFillTheirFields) {
    const RkemColumns line;
    ASSERT_EQ(line.Line().size(), 41u);
    const ReadReport report = Read(line.Line() + "\r\n");
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    ASSERT_EQ(Count(), 1);
    // Position "010182" splits into bay "01", row "01" and tier "82"; the bay gains a leading
    // zero, making slot "0010182".
    EXPECT_EQ(F(1, FieldSlot), "0010182");
    EXPECT_EQ(F(1, FieldBay), "001");
    EXPECT_EQ(F(1, FieldRow), "01");
    EXPECT_EQ(F(1, FieldTier), "82");
    // The weight column is multiplied by 100: "00245" gives 24500.
    EXPECT_EQ(F(1, FieldWeight), "24500");
    EXPECT_EQ(F(1, FieldDischargePort), "NLR");
    EXPECT_EQ(F(1, FieldSize), "40");
    // The list's "RE" group is stored as "RF".
    EXPECT_EQ(F(1, FieldGroupType), "RF");
    EXPECT_EQ(F(1, FieldHeight), "9.6");
    // For a reefer the three-character column is its temperature setting, and the class stays
    // empty.
    EXPECT_EQ(F(1, FieldSetting), "-18");
    EXPECT_EQ(F(1, FieldClass), "");
    EXPECT_EQ(F(1, FieldContainerId), "ABCU1234567");
    EXPECT_EQ(workspace.store.HeaderInfo()[0], "Data from LoadStar File");
    EXPECT_EQ(workspace.store.HeaderInfo()[1], "Vessel code : VSL");
}

TEST_F(RkemReader, ColumnRulesCaseByCase) {
    struct Case {
        const char* name;
        RkemColumns columns;
        int field;
        std::string expected;
    };
    RkemColumns general;
    general.group = "GP";
    RkemColumns light;
    light.weight = "0";
    RkemColumns negative;
    negative.weight = "-0012";
    RkemColumns blankLed;
    blankLed.weight = "  245";
    RkemColumns noLength;
    noLength.length = "";
    RkemColumns noSetting;
    noSetting.settingOrClass = "";
    // For a box whose group is not a reefer's, the same column fills the class instead of the
    // setting. A weight of "0" still yields the two added zeros, and the sign of a negative weight
    // is kept in front of them.
    const Case cases[] = {
        {"a dry box carries its class there", general, FieldClass, "-18"},
        {"a dry box has no setting", general, FieldSetting, ""},
        {"the group is kept", general, FieldGroupType, "GP"},
        {"no weight gives two zeros", light, FieldWeight, "00"},
        {"a sign is kept", negative, FieldWeight, "-1200"},
        {"leading blanks are skipped", blankLed, FieldWeight, "24500"},
        {"blank length gives 0", noLength, FieldSize, "0"},
        {"blank setting column leaves the setting empty", noSetting, FieldSetting, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Read(c.columns.Line()).outcome, ReadOutcome::Loaded);
        EXPECT_EQ(F(1, c.field), c.expected);
    }
}

TEST_F(RkemReader, EmptyLinesAreSkippedAndTheLastLineNamesTheVessel) {
    RkemColumns first;
    RkemColumns second;
    second.id = "MSCU7654321";
    second.vessel = "ZZZ";
    // Blank lines before and between records are skipped, "\r\n" and "\n" endings may be mixed,
    // and the vessel code comes from the last record.
    const ReadReport report = Read("\r\n" + first.Line() + "\r\n\r\n" + second.Line() + "\n");
    ASSERT_EQ(report.outcome, ReadOutcome::Loaded);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(F(2, FieldContainerId), "MSCU7654321");
    EXPECT_EQ(workspace.store.HeaderInfo()[1], "Vessel code : ZZZ");
    // The list is taken as it stands: no "?" port, no dry reefer.
    RkemColumns bare;
    bare.port = "";
    bare.settingOrClass = "";
    // Blank port and setting columns are stored empty, with no "?" placeholder and no "Dry reefer"
    // filled in.
    ASSERT_EQ(Read(bare.Line()).outcome, ReadOutcome::Loaded);
    EXPECT_EQ(F(1, FieldDischargePort), "");
    EXPECT_EQ(F(1, FieldSetting), "");
}

TEST_F(RkemReader, OpeningAListShowsItAsTheLoadStarEntryDoes) {
    const OpenPlanResult result = OpenRkem(RkemColumns().Line() + "\r\n");
    ASSERT_TRUE(result.Loaded());
    EXPECT_EQ(result.reader, PlanReader::Rkem);
    EXPECT_EQ(ui.PlansLoaded(), 1);
    EXPECT_EQ(ui.WindowTitle(), "Quaymark - ship.rkm");
    // The message pane shows the file kind and vessel; the summary pane stays empty.
    EXPECT_EQ(ui.MessagePane(), "LoadStar file\r\nVessel code : VSL");
    EXPECT_EQ(ui.SummaryPane(), "");
    // A successful open records the list's folder under Config/RKEMpath and counts one LoadStar
    // open, while the Baplie path stays at its default.
    EXPECT_EQ(workspace.settings.ReadSetting("Config", "RKEMpath", "", 255),
              folder.Path().string());
    EXPECT_EQ(workspace.settings.ReadSetting("Config", "BapliePath", "none", 255), "none");
    EXPECT_EQ(workspace.settings.ReadSetting("Counts", "LoadStar", "", 255), "1");
    // No log, no recent copy: nothing to remap.
    EXPECT_EQ(ui.RecentListUpdates(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("BError.Txt")));
    EXPECT_FALSE(std::filesystem::exists(recent.CopyPath(0)));
    EXPECT_EQ(workspace.currentBapliePath, "");
}

TEST_F(RkemReader, BadListsSayWhyAndLoadNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        MessageKind kind;
        std::string title;
        std::string text;
    };
    const std::string path = folder.File("ship.rkm").string();
    const std::string longLine = RkemColumns().Line() + std::string(12, 'X');
    // An empty file, or one with only line breaks, is a critical "no container definition" error
    // naming the path. A line longer than 41 characters (here 41+12) or a run of binary bytes is
    // refused as not being the short format.
    const Case cases[] = {
        {"empty file", "", MessageKind::Critical, "File Load",
         path + "\r\nNo container definition found in file  "},
        {"line breaks only", "\r\n\r\n\n", MessageKind::Critical, "File Load",
         path + "\r\nNo container definition found in file  "},
        {"long format after a short line", RkemColumns().Line() + "\r\n" + longLine + "\r\n",
         MessageKind::Information, "Loadstar",
         "Currently quaymark decodes only short format of RKM file!"},
        {"binary bytes", std::string(80, '\x01') + std::string("\0\xff", 2),
         MessageKind::Information, "Loadstar",
         "Currently quaymark decodes only short format of RKM file!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = ui.Messages().size();
        const OpenPlanResult result = OpenRkem(c.bytes);
        EXPECT_FALSE(result.Loaded());
        EXPECT_EQ(Count(), 0);
        // Each refusal adds exactly one message, loads no boxes, and writes neither an error log
        // nor a recent copy.
        ASSERT_EQ(ui.Messages().size(), before + 1);
        EXPECT_EQ(ui.Messages().back().kind, c.kind);
        EXPECT_EQ(ui.Messages().back().title, c.title);
        EXPECT_EQ(ui.Messages().back().text, c.text);
        EXPECT_FALSE(std::filesystem::exists(folder.File("BError.Txt")));
        EXPECT_FALSE(std::filesystem::exists(recent.CopyPath(0)));
    }
}

}  // namespace
}  // namespace quaymark::test
