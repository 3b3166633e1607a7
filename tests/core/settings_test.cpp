/*
 * Tests Settings against a Quaymark.Ini in a temporary folder. It covers case-insensitive lookup,
 * results cut to size minus one, and CRLF lines on write. Only the line of the key written
 * changes. CountUse increments a number and Edit batches writes into one save. It also checks that
 * the old file is kept whole whenever a save fails or the file cannot be read: size limits,
 * permissions, UTF-16 text, or a folder in its place.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "file_size_limit.h"
#include "platform/file_helpers.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::string_view kNewFile =
    ";QUAYMARK configuration file\r\n[Config]\r\n\r\n[Recent]\r\n\r\n[Counts]\r\n\r\n";

// The text with the first occurrence of from replaced by to.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return "<" + std::string(from) + " not in the text>";
    return text.replace(at, from.size(), to);
}

// The text in UTF-16 (ASCII only), with or without a byte order mark.
std::string Utf16(std::string_view text, bool bigEndian, bool byteOrderMark) {
    std::string bytes = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    // Big-endian puts the zero byte before each ASCII byte, little-endian after it.
    for (char c : text) bytes += bigEndian ? "\0"s + c : std::string(1, c) + '\0';
    return bytes;
}

class SettingsTest : public ::testing::Test {
  protected:
    void WriteIni(std::string_view bytes) { m_folder.Write("Quaymark.Ini", bytes); }
    std::string IniText() const {
        const FileRead read = ReadFile(m_folder.File("Quaymark.Ini"));
        return read.Ok() ? read.bytes : "<missing>";
    }

    std::string Read(std::string_view section, std::string_view key) const {
        // A size of 255 returns at most 254 characters.
        return m_settings.ReadSetting(section, key, "<default>", 255);
    }

    test::TempFolder m_folder;
    Settings m_settings{m_folder.File("Quaymark.Ini")};
};

TEST_F(SettingsTest, MissingFileOrKeyGivesTheDefaultCutToSizeLessOne) {
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", "none", 20), "none");
    // A size of 5 keeps 4 characters of the default, "0123".
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", "0123456789", 5), "0123");
    WriteIni("[Config]\r\nOther=1\r\n");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", "none", 20), "none");
    EXPECT_EQ(m_settings.ReadSetting("Recent", "Other", "none", 20), "none");
    // The default, too, ends at an embedded NUL.
    EXPECT_EQ(m_settings.ReadSetting("Config", "Install", std::string_view("ab\0cd", 5), 20), "ab");
}

TEST_F(SettingsTest, ReadsIgnoreCaseAndCutTheValue) {
    using namespace std::string_literals;
    WriteIni(
        ";QUAYMARK configuration file\r\n[Config]\r\nBapliePath = /plans/in \r\n"
        "Odd=ab\0cd\r\nAfterNul=yes\r\n[Recent]\r\nItem0=0705121230  NLRTM - 012W/013E\r\n"s);
    // Spaces around the key and the value are trimmed: "BapliePath = /plans/in " gives
    // "/plans/in".
    EXPECT_EQ(m_settings.ReadSetting("CONFIG", "bapliepath", "", 255), "/plans/in");
    EXPECT_EQ(m_settings.ReadSetting("recent", "ITEM0", "", 11), "0705121230");
    // The value stops at the NUL, yet the next line is still read as its own key.
    EXPECT_EQ(m_settings.ReadSetting("Config", "Odd", "", 255), "ab");
    EXPECT_EQ(m_settings.ReadSetting("Config", "AfterNul", "", 255), "yes");
}

TEST_F(SettingsTest, FirstWriteCreatesTheFileAndSectionWithCrLf) {
    ASSERT_TRUE(m_settings.WriteSetting("Config", "Install", "Sat, 12 May 2007"));
    // A file created from nothing gets no comment line, only the section and the key.
    EXPECT_EQ(IniText(), "[Config]\r\nInstall=Sat, 12 May 2007\r\n");
    EXPECT_EQ(m_settings.ReadSetting("config", "install", "", 20), "Sat, 12 May 2007");
}

TEST_F(SettingsTest, WriteKeepsCommentsOtherKeysAndTheKeysOwnCase) {
    WriteIni(
        ";QUAYMARK configuration file\r\n[Config]\r\n; last folder\r\nBapliePath=/old\r\n"
        "ReportZoom=100\r\n[Counts]\r\nRun=3\r\n; kept at the end\r\n");
    // The existing line keeps its spelling "BapliePath", as the check for "bapliepath" below
    // proves.
    ASSERT_TRUE(m_settings.WriteSetting("CONFIG", "bapliepath", "/new"));
    // An unknown section is added at the end with CRLF breaks.
    ASSERT_TRUE(m_settings.WriteSetting("Colors", "Patern", "2"));
    const std::string text = IniText();
    EXPECT_NE(text.find(";QUAYMARK configuration file\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("; last folder\r\nBapliePath=/new\r\nReportZoom=100\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Colors]\r\nPatern=2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("; kept at the end\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("bapliepath"), std::string::npos) << text;
    // The first LF is directly preceded by a CR.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << text;
    EXPECT_EQ(m_settings.ReadSetting("Counts", "Run", "", 10), "3");
}

TEST_F(SettingsTest, ValueIsCutAtALineBreakOnWrite) {
    // Cutting at the break keeps "Injected=1" from becoming a key of its own.
    ASSERT_TRUE(m_settings.WriteSetting("Config", "Query", "first\r\nInjected=1"));
    EXPECT_EQ(m_settings.ReadSetting("Config", "Query", "", 255), "first");
    EXPECT_EQ(m_settings.ReadSetting("Config", "Injected", "none", 255), "none");
}

TEST_F(SettingsTest, CountUseAddsOneToTheLeadingNumber) {
    // "41 starts" counts from 41 and " 12" from 12, and the trailing text is dropped. A missing
    // Files key starts at 1, and "time" updates Time in its own case.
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
        // The limit allows no more bytes than the old file, so the longer value cannot be saved.
        FileSizeLimit diskFull(old.size());
        EXPECT_FALSE(m_settings.WriteSetting("Config", "BapliePath", "/a/much/longer/folder"));
    }
    EXPECT_EQ(IniText(), old);
    // Only the ini remains: no scratch file survives the failed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsTest, ReadOnlyFolderKeepsTheOldFile) {
    const std::string old = "[Config]\r\nBapliePath=/old\r\n";
    WriteIni(old);
    fs::permissions(m_folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A process that can still create files here ignores the permissions, so the test cannot check
    // anything.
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
    // The read failure is kept and reported as the permission error text.
    EXPECT_EQ(m_settings.ReadProblem(), std::strerror(EACCES));
    // Read access is restored only so that the test can compare the bytes.
    fs::permissions(m_folder.File("Quaymark.Ini"), fs::perms::owner_read);
    EXPECT_EQ(IniText(), old);
}

TEST_F(SettingsTest, FiftyThousandCommentLinesStayAndTheCounterCounts) {
    std::string comments;
    // After two counts, the 50000 comment lines must come out byte for byte, with only "Run=7"
    // becoming "Run=9".
    for (int i = 0; i < 50000; ++i) comments += "; note " + std::to_string(i) + "\r\n";
    const std::string old = "[Config]\r\nInstall=x\r\n\r\n[Counts]\r\nRun=7\r\n" + comments;
    WriteIni(old);
    ASSERT_TRUE(m_settings.CountUse("Run"));
    ASSERT_TRUE(m_settings.CountUse("Run"));
    EXPECT_EQ(Read("Counts", "Run"), "9");
    EXPECT_TRUE(IniText() == Replaced(old, "Run=7", "Run=9"))
        << "the comments were not kept as they were";
}

TEST_F(SettingsTest, AHeaderWithoutItsBracketStillOpensItsSection) {
    // Each header is broken a different way: no bracket, an embedded NUL, spaces, lower case with
    // a comment, or a tab. Each must still open Counts, so Run is updated in place and no new
    // section is appended.
    const std::string headers[] = {"[Counts", "[Counts\0junk]"s, "  [ counts ]  ; note",
                                   "[Counts\t"};
    for (const std::string& header : headers) {
        SCOPED_TRACE(header);
        const std::string old = "[Config]\r\nInstall=x\r\n\r\n" + header + "\r\nRun=5\r\n; end\r\n";
        WriteIni(old);
        ASSERT_TRUE(m_settings.CountUse("Run"));
        ASSERT_TRUE(m_settings.CountUse("Run"));
        EXPECT_EQ(IniText(), Replaced(old, "Run=5", "Run=7"));
    }
}

TEST_F(SettingsTest, Utf16FileGivesTheDefaultsAndIsNeverWritten) {
    const std::string text = "[Config]\r\nInstall=Sat, 12 May 2007\r\n";
    // The four encodings are little- and big-endian, each with and without a byte order mark.
    const std::string files[] = {Utf16(text, false, true), Utf16(text, true, true),
                                 Utf16(text, false, false), Utf16(text, true, false)};
    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 4)));
        WriteIni(bytes);
        EXPECT_EQ(Read("Config", "Install"), "<default>");
        // Reading marks the file as unreadable, and every later write refuses to touch it.
        EXPECT_EQ(m_settings.ReadProblem(), "it is UTF-16 text");
        EXPECT_FALSE(m_settings.CountUse("Run"));
        const SettingsSave save =
            m_settings.Edit([](SettingsEditor& editor) { editor.Write("Config", "A", "1"); });
        EXPECT_EQ(save.error,
                  "Cannot write " + m_folder.File("Quaymark.Ini").string() +
                      ": the file cannot be read (it is UTF-16 text) and is left as it is");
        EXPECT_EQ(IniText(), bytes);
    }
    // The warning names only the file and the reason, not the full path used in the save error.
    EXPECT_EQ(
        m_settings.ReadProblemWarning(),
        "Quaymark.Ini cannot be read: it is UTF-16 text. The program runs on default settings and "
        "will not change the file.");
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    // A missing file is no problem, so both reports are empty.
    EXPECT_EQ(m_settings.ReadProblem(), "");
    EXPECT_EQ(m_settings.ReadProblemWarning(), "");
    fs::create_directory(m_folder.File("Quaymark.Ini"));
    EXPECT_EQ(m_settings.ReadProblem(), "it is a folder, not a file");
    EXPECT_EQ(Read("Config", "Install"), "<default>");
    EXPECT_FALSE(m_settings.WriteSetting("Config", "Install", "today"));
    EXPECT_TRUE(fs::is_directory(m_folder.File("Quaymark.Ini")));
}

TEST_F(SettingsTest, ASaveChangesOnlyTheLineOfTheKeyWritten) {
    // Line breaks of every kind, lines that are no setting, no break at the end.
    const std::string old =
        ";QUAYMARK configuration file\r\n[Config]\nstray text\rBapliePath = /old \n"
        "\x01\xFF junk\0=x\r\nReportZoom=100\r\n; about the counts\r\n\r\n"
        "[Counts]\rRun=3\r; trailing\r[Recent]\r\nItem0=abc"s;
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        const char* from;  // the old text that changes
        std::string to;
    };
    const Case cases[] = {
        {"Config", "BapliePath", "/new", "BapliePath = /old \n", "BapliePath=/new\n"},
        {"config", "BAPLIEPATH", "/old", "BapliePath = /old \n", "BapliePath = /old \n"},
        {"Config", "Install", "today", "ReportZoom=100\r\n", "ReportZoom=100\r\nInstall=today\r\n"},
        {"Counts", "Run", "4", "Run=3\r", "Run=4\r"},
        {"Counts", "Files", "1", "Run=3\r", "Run=3\rFiles=1\r\n"},
        {"Recent", "Item0", "xyz", "Item0=abc", "Item0=xyz"},
        {"Recent", "Item1", "def", "Item0=abc", "Item0=abc\r\nItem1=def\r\n"},
        {"Colors", "Patern", "2", "Item0=abc", "Item0=abc\r\n\r\n[Colors]\r\nPatern=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        WriteIni(old);
        ASSERT_TRUE(m_settings.WriteSetting(c.section, c.key, c.value));
        EXPECT_EQ(IniText(), Replaced(old, c.from, c.to));
        EXPECT_EQ(Read(c.section, c.key), c.value);
    }
}

TEST_F(SettingsTest, TheFirstLineOfAKeyWinsAcrossTheBlocksOfASection) {
    // The file has a UTF-8 byte order mark, a duplicate A, and Config split into two blocks. Reads
    // take the first A (1), and find B in the second block.
    WriteIni(
        "\xEF\xBB\xBF[Config]\r\nA=1\r\nA=2\r\n[Counts]\r\nRun=1\r\n[CONFIG]\r\nB=3\r\nA=4\r\n");
    EXPECT_EQ(Read("Config", "A"), "1");
    EXPECT_EQ(Read("config", "B"), "3");
    ASSERT_TRUE(m_settings.WriteSetting("Config", "A", "5"));
    ASSERT_TRUE(m_settings.WriteSetting("Config", "B", "6"));
    ASSERT_TRUE(m_settings.WriteSetting("Config", "C", "7"));
    // Only the first A line changes, C is added to the first block, and B is updated in its own
    // block.
    EXPECT_EQ(IniText(),
              "\xEF\xBB\xBF[Config]\r\nA=5\r\nA=2\r\nC=7\r\n[Counts]\r\nRun=1\r\n[CONFIG]\r\nB="
              "6\r\nA=4\r\n");
}

TEST_F(SettingsTest, EditMakesSeveralWritesInOneSave) {
    WriteIni(kNewFile);
    // Reads inside an edit see its own pending writes, and the file is saved once, after the
    // lambda returns.
    const SettingsSave save = m_settings.Edit([this](SettingsEditor& editor) {
        if (editor.Read("Config", "Install", "", 20).empty())
            editor.Write("Config", "Install", "Sun, 13 Dec 2026");
        editor.CountUse("Run");
        editor.CountUse("run");
        // Two counts from no key give "2". "run" and "Run" are the same key.
        EXPECT_EQ(editor.Read("COUNTS", "Run", "0", 10), "2");
        EXPECT_EQ(IniText(), kNewFile) << "saved before the edit ended";
    });
    EXPECT_EQ(save.error, "");
    EXPECT_EQ(IniText(),
              ";QUAYMARK configuration file\r\n[Config]\r\nInstall=Sun, 13 Dec "
              "2026\r\n\r\n[Recent]\r\n\r\n"
              "[Counts]\r\nRun=2\r\n\r\n");
}

TEST_F(SettingsTest, AnEditThatChangesNothingSavesNothing) {
    const std::string old = "[Config]\r\nBapliePath = /old\r\n";
    WriteIni(old);
    auto rewriteSame = [](SettingsEditor& editor) { editor.Write("config", "BAPLIEPATH", "/old"); };
    auto readOnly = [](SettingsEditor& editor) { editor.Read("Config", "Install", "", 20); };
    SettingsSave same, read, changed;
    {
        // With room for zero bytes any real save fails, so the success of the first two edits
        // proves they saved nothing.
        FileSizeLimit noRoom(0);
        same = m_settings.Edit(rewriteSame);
        read = m_settings.Edit(readOnly);
        changed = m_settings.Edit(
            [](SettingsEditor& editor) { editor.Write("Config", "BapliePath", "/new"); });
    }
    EXPECT_EQ(same.error, "");
    EXPECT_EQ(read.error, "");
    EXPECT_FALSE(changed.Ok()) << "a save beyond the size limit did not fail";
    EXPECT_EQ(IniText(), old);

    fs::remove(m_folder.File("Quaymark.Ini"));
    // An edit that only reads does not create a missing file.
    EXPECT_TRUE(m_settings.Edit(readOnly).Ok());
    EXPECT_FALSE(fs::exists(m_folder.File("Quaymark.Ini")));
}

TEST_F(SettingsTest, AFailedSaveSaysWhatAndWhyOnce) {
    const std::string old = "[Config]\r\nBapliePath=/old\r\n";
    WriteIni(old);
    SettingsSave save;
    {
        FileSizeLimit diskFull(old.size());
        save = m_settings.Edit([](SettingsEditor& editor) {
            editor.Write("Config", "BapliePath", "/a/much/longer/folder");
            editor.CountUse("Run");
        });
    }
    // Two changes failed in one save, yet the error names the file and the cause once.
    EXPECT_EQ(save.error, "Cannot write " + m_folder.File("Quaymark.Ini").string() +
                              ": Disk full (" + std::strerror(EFBIG) + ")");
    EXPECT_EQ(IniText(), old);
}

}  // namespace
}  // namespace quaymark
