/*
 * Exercises a program run from first start to exit against a temporary folder: creating the
 * configuration file, keeping the install date and run count, adding up minutes of use, the About
 * figures, exit clean-up, reference-file warnings, command-line loading and an unreadable
 * configuration. FakeClock feeds each ProgramRun its seconds and today through lambdas, so a run
 * reads the fixture's clock at each call rather than a copy. Tests check both the value that
 * workspace.settings reads back and the exact bytes in the folder, since line endings and blanks
 * matter.
 */
#include "session/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "decode_fixture.h"

namespace quaymark::test {
namespace {

using namespace std::chrono;

// A clock that moves only when the test says so.
struct FakeClock {
    // Only differences matter: a run's minutes come from how far seconds has moved since the run
    // was built, so the starting value itself cancels out.
    double seconds = 5000;
    year_month_day today{year(2026), December, day(13)};

    RunClock Clock() {
        // Both lambdas capture this, so the FakeClock must outlive every RunClock made from it;
        // the fixture member outlives each test's runs.
        return RunClock{[this] { return seconds; }, [this] { return today; }};
    }
};

class Startup : public DecodeFixture {
  protected:
    std::string Setting(std::string_view section, std::string_view key) {
        return workspace.settings.ReadSetting(section, key, "", 255);
    }
    std::filesystem::path Config() const { return folder.File("Quaymark.Ini"); }

    FakeClock clock;
};

TEST_F(Startup, TheNewConfigurationFile) {
    // A fresh file holds a comment line and three empty sections, each line ended by CRLF; the
    // second call shows an existing file is never rewritten.
    ASSERT_TRUE(EnsureConfigurationFile(Config()).Ok());
    EXPECT_EQ(folder.Read("Quaymark.Ini"),
              ";QUAYMARK configuration file\r\n[Config]\r\n\r\n[Recent]\r\n\r\n[Counts]\r\n\r\n");
    // An existing file is left alone.
    folder.Write("Quaymark.Ini", "[Config]\r\nInstall=x\r\n");
    ASSERT_TRUE(EnsureConfigurationFile(Config()).Ok());
    EXPECT_EQ(folder.Read("Quaymark.Ini"), "[Config]\r\nInstall=x\r\n");
}

TEST_F(Startup, FirstAndSecondStart) {
    ProgramRun first(workspace, clock.Clock());
    // An empty string from PrepareConfiguration means no warning.
    ASSERT_EQ(first.PrepareConfiguration(), "");
    const std::string text = folder.Read("Quaymark.Ini");
    EXPECT_EQ(text.substr(0, 30), ";QUAYMARK configuration file\r\n");
    EXPECT_NE(text.find("[Recent]\r\n"), std::string::npos);
    EXPECT_EQ(Setting("Config", "Install"), "Sun, 13 Dec 2026");
    EXPECT_EQ(Setting("Counts", "Run"), "1");

    // The later date on the second run proves Install is written only when absent, while the Run
    // counter climbs from 1 to 2.
    clock.today = year_month_day{year(2027), January, day(2)};
    ProgramRun second(workspace, clock.Clock());
    ASSERT_EQ(second.PrepareConfiguration(), "");
    EXPECT_EQ(Setting("Config", "Install"), "Sun, 13 Dec 2026");
    EXPECT_EQ(Setting("Counts", "Run"), "2");
}

// Weekday and month are English three-letter abbreviations and the day is always two digits, so
// day one prints as 01; the leap-day case checks the weekday is computed for that date.
TEST(InstallDate, EnglishAbbreviationsAndTwoDigitDay) {
    struct Case {
        year_month_day date;
        const char* text;
    };
    const Case cases[] = {
        {year(2026) / December / 13, "Sun, 13 Dec 2026"},
        {year(2007) / May / 12, "Sat, 12 May 2007"},
        {year(2024) / February / 29, "Thu, 29 Feb 2024"},
        {year(1999) / January / 1, "Fri, 01 Jan 1999"},
    };
    for (const Case& c : cases) EXPECT_EQ(InstallDateText(c.date), c.text);
}

TEST_F(Startup, TimeOfUseAddsTheMinutesOfTheRun) {
    struct Case {
        const char* stored;  // nullptr: no Time yet
        double runSeconds;
        const char* written;
    };
    // Minutes are rounded with ties to even and added to any stored Time: 59 s gives 1; 150 s is
    // 2.5, rounding to 2 for 12; 210 s is 3.5, rounding to 4 for 14; zero seconds leaves 7. The
    // stored " 10" shows a leading blank still parses.
    const Case cases[] = {
        {nullptr, 59, "1"},
        {" 10", 150, "12"},  // 2.5 minutes: halves to even
        {" 10", 210, "14"},  // 3.5 minutes
        {"7", 0, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runSeconds);
        // Removing the file each pass stops one case's Time from adding into the next.
        std::filesystem::remove(Config());
        if (c.stored) workspace.settings.WriteSetting("Counts", "Time", c.stored);
        ProgramRun run(workspace, clock.Clock());
        // Moving the clock after construction models the run's length; About reads the clock when
        // called, so it already shows the new total before exit.
        clock.seconds += c.runSeconds;
        EXPECT_EQ(run.About().timeUsed, std::string(c.written) + " min");
        run.ExitProgram();
        EXPECT_EQ(Setting("Counts", "Time"), c.written);
        // Written with one leading blank.
        EXPECT_NE(folder.Read("Quaymark.Ini").find("Time= " + std::string(c.written) + "\r\n"),
                  std::string::npos);
    }
}

// CountUse raises Files to 1 before About, which shows the run count as "N times" and minutes with
// " min"; ExitProgram must delete the leftover Analyse.Txt.
TEST_F(Startup, AboutFiguresAndExitCleanUp) {
    ProgramRun run(workspace, clock.Clock());
    run.PrepareConfiguration();
    workspace.settings.CountUse("Files");
    folder.Write("Analyse.Txt", "old analysis");
    const AboutFigures about = run.About();
    EXPECT_EQ(about.installed, "Sun, 13 Dec 2026");
    EXPECT_EQ(about.started, "1 times");
    EXPECT_EQ(about.timeUsed, "0 min");
    EXPECT_EQ(about.files, "1");
    run.ExitProgram();
    EXPECT_FALSE(std::filesystem::exists(folder.File("Analyse.Txt")));
}

TEST_F(Startup, MissingReferenceFilesAreWarned) {
    ProgramRun run(workspace, clock.Clock());
    run.WarnMissingReference(ui);
    EXPECT_TRUE(ui.Messages().empty());

    // A Workspace built from the folder path alone lacks what the fixture's workspace has, and
    // yields exactly two warnings, ports first, then types.
    Workspace bare(folder.Path());
    ProgramRun bareRun(bare, clock.Clock());
    bareRun.WarnMissingReference(ui);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.Messages()[0].text,
              "ISOPorts.Dat file containing ports name abbreviations not found in working folder. "
              "Port names "
              "will not be decoded!.");
    EXPECT_EQ(ui.Messages()[1].text,
              "ISOTypes.Dat file containing containers descriptions not found.");
}

TEST_F(Startup, CommandLine) {
    const std::string path =
        folder
            .Write("plan.edi",
                   Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5", "LOC+11+NLRTM"}))
            .string();
    ProgramRun run(workspace, clock.Clock());
    SessionUi session = ui.Ui();

    // An empty command line neither loads nor warns.
    run.OpenCommandLine("", session, &recent);
    EXPECT_EQ(ui.PlansLoaded(), 0);
    EXPECT_TRUE(ui.Messages().empty());

    // The surrounding quotes are stripped, so the status text and the load use the bare path.
    run.OpenCommandLine("\"" + path + "\"", session, &recent);
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Loading file " + path);
    EXPECT_EQ(ui.PlansLoaded(), 1);
    EXPECT_EQ(Count(), 1);

    // Only an opening quote here: it is still dropped, and the missing file raises one Critical
    // message of the path, CRLF, then "Not Found !".
    run.OpenCommandLine("\"" + path + ".missing", session, &recent);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Critical);
    EXPECT_EQ(ui.Messages()[0].text, path + ".missing\r\nNot Found !");
}

TEST_F(Startup, AConfigurationFileThatCannotBeReadIsLeftAloneWithOneWarning) {
    // The length is passed explicitly because the bytes contain zeros, where a plain literal would
    // stop; the reader cannot parse them, so the file must come back byte for byte unchanged.
    const std::string utf16("\xFF\xFE[\0C\0o\0u\0n\0t\0s\0]\0\r\0\n\0", 22);
    folder.Write("Quaymark.Ini", utf16);
    ProgramRun run(workspace, clock.Clock());
    const std::string warning = run.PrepareConfiguration();
    EXPECT_NE(warning.find("Quaymark.Ini cannot be read"), std::string::npos) << warning;
    EXPECT_EQ(folder.Read("Quaymark.Ini"), utf16);
    // A load goes on, and says once that its folder could not be remembered.
    const OpenPlanResult result =
        Open(folder.Write("plan.edi", Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5"}))
                 .string());
    EXPECT_TRUE(result.Loaded());
    EXPECT_FALSE(result.settingsError.empty());
    EXPECT_EQ(folder.Read("Quaymark.Ini"), utf16);
}

}  // namespace
}  // namespace quaymark::test
