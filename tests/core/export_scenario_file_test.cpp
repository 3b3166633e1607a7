/*
 * Checks the binary scenario file. EncodeScenarioFile lays out a tagged header, a scenario array
 * and an Excel options array in little-endian fields. DecodeScenarioFile must read it back exactly
 * and refuse cut or damaged input with a reason. SaveScenarios and LoadScenarios pass the file
 * through a folder, and LoadScenarios falls back to one default scenario if the file is missing,
 * or if it is unreadable, in which case the file is first renamed to the backup name with a
 * warning.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "export/export_fields.h"
#include "export/scenario_file.h"
#include "recording_ui.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

// Takes four bytes at the offset as little-endian, the high byte shifted in first, and then
// reinterprets them as signed.
std::int32_t Int32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

// The cast through int16_t sign-extends, so two FF bytes read as -1, not 65535.
int Int16At(const std::string& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Only the Excel scenario has non-default options, so the layout test can find them in the third
// options record.
std::vector<ExportScenario> ThreeScenarios() {
    ExportScenario dbf = DefaultScenario("/opt/quaymark");
    dbf.SetFields({5, 3, 4, 10});
    dbf.outputFile = "/data/out.dbf";
    ExportScenario csv = NewScenario("Reefers \xC4\xD6");  // Windows-1252 umlauts
    csv.kind = ExportKind::Csv;
    csv.currentGridOnly = 1;
    csv.SetFields({44, 0});
    ExportScenario excel = NewScenario("Sheet");
    excel.kind = ExportKind::Excel;
    excel.SetFields({0, 1, 2});
    excel.excel.headerRow = 3;
    excel.excel.headerColumn = 2;
    excel.excel.rowsUntilEnd = 1;
    excel.excel.flags = {1, 0, 1, 0, 0, 0};
    excel.excel.templatePath = "/data/t.xltx";
    return {dbf, csv, excel};
}

// The header holds a 9-byte tag, an entry count of 2 at offset 9, and one-based positions of the
// scenario array (at 13) and the options array (at 25). Each array opens with a 10-byte head of
// dimension count, element count and lower bound, so the first record starts at 41.
TEST(ScenarioFile, LayoutOfHeaderArraysAndRecords) {
    const std::vector<ExportScenario> scenarios = ThreeScenarios();
    const std::string bytes = EncodeScenarioFile(scenarios);
    EXPECT_EQ(bytes.substr(0, 9), std::string("QMScen2@\0", 9));
    EXPECT_EQ(Int32At(bytes, 9), 2);
    EXPECT_EQ(Int32At(bytes, 13), 32);
    EXPECT_EQ(bytes.substr(17, 8), std::string(8, '\0'));
    EXPECT_EQ(Int16At(bytes, 29), 0);
    // Scenario array at position 32 (offset 31): one dimension, 3 from 0.
    EXPECT_EQ(Int16At(bytes, 31), 1);
    EXPECT_EQ(Int32At(bytes, 33), 3);
    EXPECT_EQ(Int32At(bytes, 37), 0);
    const std::size_t first = 41;
    EXPECT_EQ(Int16At(bytes, first), 0);               // current-grid flag
    EXPECT_EQ(Int16At(bytes, first + 2), 5);           // slot 0
    EXPECT_EQ(Int16At(bytes, first + 2 + 2 * 4), -1);  // slot 4, after the last field
    EXPECT_EQ(Int16At(bytes, first + 2 + 2 * 44), -1);
    EXPECT_EQ(Int16At(bytes, first + 2 + 2 * 45), 0);  // slots 45..54 stay 0
    EXPECT_EQ(Int16At(bytes, first + 112), 0);         // kind DBF
    EXPECT_EQ(Int16At(bytes, first + 114), 16);        // "Default scenario"
    EXPECT_EQ(bytes.substr(first + 116, 16), "Default scenario");
    // The options array follows the scenarios at the position stored at 25.
    const std::size_t options = static_cast<std::size_t>(Int32At(bytes, 25)) - 1;
    // A record is 114 fixed bytes (grid flag, 55 slots and kind) plus a two-byte length before
    // each of its three strings. The options array must start right after the last record.
    std::size_t scenarioBytes = 0;
    for (const ExportScenario& s : scenarios)
        scenarioBytes += 114 + 6 + s.name.size() + s.outputFile.size() + s.note.size();
    EXPECT_EQ(options, first + scenarioBytes);
    EXPECT_EQ(Int16At(bytes, options), 1);
    EXPECT_EQ(Int32At(bytes, options + 2), 3);
    // Each options record has 20 fixed bytes plus 6 before its template path. The first two paths
    // are empty, so the third record starts 52 bytes after the array head, and the file ends with
    // its path.
    const std::size_t thirdOptions = options + 10 + 2 * (20 + 6);
    EXPECT_EQ(Int16At(bytes, thirdOptions), 3);
    EXPECT_EQ(Int16At(bytes, thirdOptions + 2), 2);
    EXPECT_EQ(Int16At(bytes, thirdOptions + 6), 1);
    EXPECT_EQ(Int16At(bytes, thirdOptions + 12), 1);  // flag 2
    EXPECT_EQ(bytes.size(), thirdOptions + 20 + 6 + std::string("/data/t.xltx").size());
}

// Decoding must restore equal scenarios with the name's high bytes kept, and encoding them again
// must give the same bytes.
TEST(ScenarioFile, ReadsBackWhatItWroteByteForByte) {
    const std::vector<ExportScenario> scenarios = ThreeScenarios();
    const std::string bytes = EncodeScenarioFile(scenarios);
    const ScenarioFileRead read = DecodeScenarioFile(bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.scenarios, scenarios);
    EXPECT_EQ(read.scenarios[1].name, "Reefers \xC4\xD6");
    EXPECT_EQ(EncodeScenarioFile(read.scenarios), bytes);
}

// Every prefix from empty up to one byte short must fail with a message and no scenarios, except
// the one that ends where the options array starts.
TEST(ScenarioFile, EveryTruncationIsRefusedWithAReason) {
    const std::string bytes = EncodeScenarioFile(ThreeScenarios());
    const std::size_t optionsAt = static_cast<std::size_t>(Int32At(bytes, 25)) - 1;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const ScenarioFileRead read = DecodeScenarioFile(std::string_view(bytes).substr(0, length));
        // A file that ends exactly after the scenarios is an older one
        // without options, which is read with zeroed options.
        if (length == optionsAt) {
            ASSERT_TRUE(read.Ok()) << read.error;
            EXPECT_EQ(read.scenarios[2].excel, ExcelOptions{});
            continue;
        }
        EXPECT_FALSE(read.Ok()) << "length " << length;
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(read.scenarios.empty());
    }
}

// Each case patches a few bytes of a valid file and expects the error to name the reason. The
// cases cover bad counts, an array or options position past the file, two dimensions, kind 9, an
// unknown field in slot 0 and a name running past the end.
TEST(ScenarioFile, DamagedValuesAreRefused) {
    const std::string good = EncodeScenarioFile(ThreeScenarios());
    struct Damage {
        const char* what;
        std::size_t offset;
        std::string bytes;
        const char* reason;
    };
    const Damage cases[] = {
        {"huge count", 9, std::string("\xFF\xFF\xFF\x7F", 4), "entries"},
        {"negative count", 9, std::string("\xFE\xFF\xFF\xFF", 4), "no scenario"},
        {"array outside the file", 13, std::string("\x00\x00\x01\x00", 4), "outside"},
        {"two dimensions", 31, std::string("\x02\x00", 2), "not a list"},
        {"unknown kind", 41 + 112, std::string("\x09\x00", 2), "kind"},
        {"unknown field", 43, std::string("\x63\x00", 2), "field"},
        {"name past the end", 41 + 114, std::string("\xFF\xFF", 2), "past the end"},
        {"options outside", 25, std::string("\xFF\xFF\x00\x00", 4), "outside"},
    };
    for (const Damage& damage : cases) {
        std::string bytes = good;
        bytes.replace(damage.offset, damage.bytes.size(), damage.bytes);
        const ScenarioFileRead read = DecodeScenarioFile(bytes);
        EXPECT_FALSE(read.Ok()) << damage.what;
        EXPECT_NE(read.error.find(damage.reason), std::string::npos)
            << damage.what << ": " << read.error;
    }
}

// An empty folder yields one DBF default scenario with no fields, slot 44 set to -1, the folder
// path as its note, and no message.
TEST(ScenarioFile, NoFileGivesTheDefaultScenario) {
    test::TempFolder folder;
    test::RecordingUi ui;
    const std::vector<ExportScenario> scenarios = LoadScenarios(folder.Path(), ui);
    ASSERT_EQ(scenarios.size(), 1u);
    EXPECT_EQ(scenarios[0].name, "Default scenario");
    EXPECT_EQ(scenarios[0].kind, ExportKind::Dbf);
    EXPECT_TRUE(scenarios[0].Fields().empty());
    EXPECT_EQ(scenarios[0].fieldSlots[44], -1);
    EXPECT_EQ(scenarios[0].note, folder.Path().string());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST(ScenarioFile, SavedScenariosLoadAgain) {
    test::TempFolder folder;
    test::RecordingUi ui;
    ASSERT_TRUE(SaveScenarios(folder.Path(), ThreeScenarios()).Ok());
    EXPECT_EQ(LoadScenarios(folder.Path(), ui), ThreeScenarios());
    EXPECT_TRUE(ui.Messages().empty());
}

// A wrong or incomplete tag reports a changed format, and cut-off data reports it cannot be read.
// Either way the file replaces the old backup with its bytes kept, and the data file is gone.
TEST(ScenarioFile, ForeignOrDamagedFileIsMovedAsideWithAWarning) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const std::string good = EncodeScenarioFile(ThreeScenarios());
    const Case cases[] = {
        {"older tag", "QMScen1@" + good.substr(8), "format is changed"},
        {"too short", "QMS", "format is changed"},
        {"truncated", good.substr(0, 60), "cannot be read"},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        folder.Write("ExScenario.Bak", "an older backup");
        folder.Write("ExScenario.Dat", c.bytes);
        test::RecordingUi ui;
        const std::vector<ExportScenario> scenarios = LoadScenarios(folder.Path(), ui);
        ASSERT_EQ(scenarios.size(), 1u) << c.what;
        EXPECT_EQ(scenarios[0].name, "Default scenario");
        ASSERT_EQ(ui.Messages().size(), 1u) << c.what;
        EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Warning);
        EXPECT_NE(ui.Messages()[0].text.find(c.says), std::string::npos) << ui.Messages()[0].text;
        EXPECT_NE(ui.Messages()[0].text.find("renamed to ExScenario.Bak"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder.File("ExScenario.Dat")));
        EXPECT_EQ(folder.Read("ExScenario.Bak"), c.bytes) << c.what;
    }
}

// Widths sum to 2459, and every name fits the 10-character DBF limit. Lookup accepts an index of 0
// to 44, or a DBF or display name in any case. It gives nothing for 45, -1, empty text or an
// unknown name.
TEST(ExportFields, TableWidthsAndLookUp) {
    int widths = 0;
    for (const ExportField& field : ExportFields()) {
        widths += field.width;
        EXPECT_LE(field.dbfName.size(), 10u);
    }
    EXPECT_EQ(widths, 2459);
    EXPECT_EQ(ExportFields()[kLoadedExportField].dbfType, 'L');
    struct Case {
        const char* typed;
        std::optional<int> index;
    };
    const Case cases[] = {{"0", 0},
                          {"44", 44},
                          {"45", std::nullopt},
                          {"cont_id", 5},
                          {"Container Id", 5},
                          {"MED_1STAID", 32},
                          {"maximum range", 44},
                          {"WEIGHTS", std::nullopt},
                          {"", std::nullopt},
                          {"-1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(FindExportField(c.typed), c.index) << c.typed;
}

}  // namespace
}  // namespace quaymark
