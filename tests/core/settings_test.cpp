#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "file_size_limit.h"
#include "platform/file_helpers.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    void WriteIni(std::string_view bytes) { m_folder.Write("Quaymark.Ini", bytes); }
    std::string IniText() const {
        return ReadWholeFile(m_folder.File("Quaymark.Ini")).value_or("<missing>");
    }

    test::TempFolder m_folder;
    Settings m_settings{m_folder.File("Quaymark.Ini")};
};

TEST_F(SettingsTest, MissingFileOrKeyGivesTheDefaultCutToSizeLessOne) {
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", "none", 20), "none");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", "0123456789", 5), "0123");
    WriteIni("[Config]\r\nOther=1\r\n");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", "none", 20), "none");
    EXPECT_EQ(m_settings.ReadSetting("Recent", "Other", "none", 20), "none");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", std::string_view("ab\0cd", 5), 20), "ab");
}

TEST_F(SettingsTest, ReadsIgnoreCaseAndCutTheValue) {
    using namespace std::string_literals;
    WriteIni(
        ";QUAYMARK configuration file\r\n[Config]\r\nBapliePath = /plans/in \r\n"
        "Odd=ab\0cd\r\nAfterNul=yes\r\n[Recent]\r\nItem0=0705121230  NLRTM - 012W/013E\r\n"s);
    EXPECT_EQ(m_settings.ReadSetting("CONFIG", "bapliepath", "", 255), "/plans/in");
    EXPECT_EQ(m_settings.ReadSetting("recent", "ITEM0", "", 11), "0705121230");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Odd", "", 255), "ab");
    EXPECT_EQ(m_settings.ReadSetting("Config", "AfterNul", "", 255), "yes");
}

TEST_F(SettingsTest, FirstWriteCreatesTheFileAndSectionWithCrLf) {
    ASSERT_TRUE(m_settings.WriteSetting("Config", "Install", "Sat, 12 May 2007"));
    EXPECT_EQ(IniText(), "[Config]\r\nInstall=Sat, 12 May 2007\r\n");
    EXPECT_EQ(m_settings.ReadSetting("config", "install", "", 20), "Sat, 12 May 2007");
}

TEST_F(SettingsTest, WriteKeepsCommentsOtherKeysAndTheKeysOwnCase) {
    WriteIni(
        ";QUAYMARK configuration file\r\n[Config]\r\n; last folder\r\nBapliePath=/old\r\n"
        "ReportZoom=100\r\n[Counts]\r\nRun=3\r\n; kept at the end\r\n");
    ASSERT_TRUE(m_settings.WriteSetting("CONFIG", "bapliepath", "/new"));
    ASSERT_TRUE(m_settings.WriteSetting("Colors", "Patern", "2"));
    const std::string text = IniText();
    EXPECT_NE(text.find(";QUAYMARK configuration file\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("; last folder\r\nBapliePath=/new\r\nReportZoom=100\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Colors]\r\nPatern=2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("; kept at the end\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("bapliepath"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << text;
    EXPECT_EQ(m_settings.ReadSetting("Counts", "Run", "", 10), "3");
}

TEST_F(SettingsTest, ValueIsCutAtALineBreakOnWrite) {
    ASSERT_TRUE(m_settings.WriteSetting("Config", "Query", "first\r\nInjected=1"));
    EXPECT_EQ(m_settings.ReadSetting("Config", "Query", "", 255), "first");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Injected", "none", 255), "none");
}

TEST_F(SettingsTest, CountUseAddsOneToTheLeadingNumber) {
    WriteIni("[Counts]\r\nRun=41 starts\r\nTime= 12\r\n");
    ASSERT_TRUE(m_settings.CountUse("Run"));
    ASSERT_TRUE(m_settings.CountUse("time"));
    ASSERT_TRUE(m_settings.CountUse("Files"));
    ASSERT_TRUE(m_settings.CountUse("Files"));
    EXPECT_EQ(IniText(), "[Counts]\r\nRun=42\r\nTime=13\r\nFiles=2\r\n");
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFile) {
    const std::string old = "[Config]\r\nBapliePath=/old\r\n";
    WriteIni(old);
    {
        FileSizeLimit diskFull(old.size());
        EXPECT_FALSE(m_settings.WriteSetting("Config", "BapliePath", "/a/much/longer/folder"));
    }
    EXPECT_EQ(IniText(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsTest, ReadOnlyFolderKeepsTheOldFile) {
    const std::string old = "[Config]\r\nBapliePath=/old\r\n";
    WriteIni(old);
    fs::permissions(m_folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(m_folder.File("probe")).is_open())
        GTEST_SKIP() << "folder permissions do not apply (root)";

    EXPECT_FALSE(m_settings.WriteSetting("Config", "BapliePath", "/new"));
    EXPECT_FALSE(m_settings.CountUse("Run"));
    EXPECT_EQ(IniText(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsTest, UnreadableFileIsNotReplaced) {
    const std::string old = "[Config]\r\nBapliePath=/old\r\n";
    WriteIni(old);
    fs::permissions(m_folder.File("Quaymark.Ini"), fs::perms::none);
    if (std::ifstream(m_folder.File("Quaymark.Ini")).is_open())
        GTEST_SKIP() << "file permissions do not apply (root)";

    EXPECT_EQ(m_settings.ReadSetting("Config", "BapliePath", "default", 255), "default");
    EXPECT_FALSE(m_settings.WriteSetting("Config", "Install", "today"));
    fs::permissions(m_folder.File("Quaymark.Ini"), fs::perms::owner_read);
    EXPECT_EQ(IniText(), old);
}

}  // namespace
}  // namespace quaymark
