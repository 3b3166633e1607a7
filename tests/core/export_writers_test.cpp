/*
 * Checks the three export writers against a small cargo store built by the fixture: delimited text
 * in comma and tab form, the DBF table, and the workbook under a size limit. Each test builds an
 * ExportTable from the store, all of its containers and a list of export field indices. It then
 * writes into a temporary folder and compares the bytes read back. In the expected text, field
 * indices 3, 4 and 10 show as Bay, Slot and Loaded, 16 as Commodity and 44 as the temperature.
 */
#include <gtest/gtest.h>

#include "cargo_list_fixture.h"
#include "export/dbf_writer.h"
#include "export/delimited_writer.h"
#include "export/export_fields.h"
#include "export/workbook_export.h"
#include "file_size_limit.h"
#include "platform/progress.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

using test::AddCargo;

// Two containers: a full one with a commodity longer than its 255-character
// field and a Windows-1252 byte, and an empty one.
class ExportWriters : public ::testing::Test {
  protected:
    ExportWriters() {
        // The 260 added characters push the commodity past the 255-character DBF cell. The DBF
        // test sees it cut to 255 bytes, and the delimited test sees it whole. The \xC2 byte comes
        // out as the same single byte in both.
        m_longCommodity = "FROZEN P\xC2TE " + std::string(260, 'X');
        AddCargo(m_store,
                 {{FieldBay, "012"},
                  {FieldSlot, "0120682"},
                  {FieldContainerId, "ABCU1234560"},
                  {FieldLoaded, "Full"},
                  {FieldCommodity, m_longCommodity}},
                 {{DgTempMaximum, "-18.0"}});
        // This container has no commodity, container id or temperature, so its cells come out
        // empty in text and blank-padded in the DBF.
        AddCargo(m_store, {{FieldBay, "014"}, {FieldSlot, "0140084"}, {FieldLoaded, "MT"}});
    }

    // Every table takes all containers from AllContainers; only the list of field indices changes
    // between tests.
    ExportTable Table(std::vector<int> fields) const {
        return ExportTable{m_store, AllContainers(m_store), std::move(fields)};
    }

    CargoStore m_store;
    std::string m_longCommodity;
    test::TempFolder m_folder;
    NoProgress m_progress;
};

TEST_F(ExportWriters, DelimitedLinesEndWithTheirSeparator) {
    struct Case {
        Delimiter delimiter;
        const char* file;
        std::string expected;
    };
    // Every field, the last one included, is followed by the separator, and every line ends in CR
    // LF. The comma form quotes each value and the tab form quotes none.
    const Case cases[] = {
        {Delimiter::Comma, "a.csv",
         "\"Bay\",\"Slot\",\"Loaded\",\r\n\"012\",\"0120682\",\"Full\",\r\n"
         "\"014\",\"0140084\",\"MT\",\r\n"},
        {Delimiter::Tab, "a.txt",
         "Bay\tSlot\tLoaded\t\r\n012\t0120682\tFull\t\r\n014\t0140084\tMT\t\r\n"},
    };
    for (const Case& c : cases) {
        const ExportResult result =
            WriteDelimited(Table({3, 4, 10}), c.delimiter, m_folder.File(c.file));
        ASSERT_TRUE(result.Ok()) << result.failure.description;
        // lines counts the two containers only; the header line is not included.
        EXPECT_EQ(result.lines, 2);
        EXPECT_EQ(m_folder.Read(c.file), c.expected);
    }
}

TEST_F(ExportWriters, DelimitedKeepsLongValuesWhole) {
    const ExportResult result =
        WriteDelimited(Table({16, 44}), Delimiter::Comma, m_folder.File("long.csv"));
    ASSERT_TRUE(result.Ok());
    const std::string csv = m_folder.Read("long.csv");
    // The search pins the long commodity, whole and quoted, as the first cell of the line right
    // after the header, followed by the temperature cell.
    EXPECT_NE(csv.find("\r\n\"" + m_longCommodity + "\",\"-18.0\",\r\n"), std::string::npos);
}

// A value line of the commodity alone, after the header line.
TEST_F(ExportWriters, DelimitedValuesWithQuotesSeparatorsAndLineBreaks) {
    struct Case {
        const char* commodity;
        const char* csv;
        const char* tab;
    };
    // Comma output wraps each value in quotes and doubles every quote inside, leaving commas, tabs
    // and line breaks as they are. Tab output keeps quotes as they are and turns each tab, CR LF
    // pair, lone LF or lone CR into one space, so tab, CR LF, LF becomes three spaces. Bytes such
    // as \xE9 pass unchanged in both.
    const Case cases[] = {
        {"Caf\xE9, \"cr\xE8me\"", "\"Caf\xE9, \"\"cr\xE8me\"\"\",", "Caf\xE9, \"cr\xE8me\"\t"},
        {"12\" PIPES", "\"12\"\" PIPES\",", "12\" PIPES\t"},
        {"\"\"", "\"\"\"\"\"\",", "\"\"\t"},
        {"A\tB", "\"A\tB\",", "A B\t"},
        {"LINE 1\r\nLINE 2\nLINE 3\rEND", "\"LINE 1\r\nLINE 2\nLINE 3\rEND\",",
         "LINE 1 LINE 2 LINE 3 END\t"},
        {"\t\r\n\n", "\"\t\r\n\n\",", "   \t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commodity);
        // A fresh store per case makes the commodity the only value line.
        CargoStore store;
        AddCargo(store, {{FieldCommodity, c.commodity}});
        const ExportTable table{store, AllContainers(store), {16}};
        ASSERT_TRUE(WriteDelimited(table, Delimiter::Comma, m_folder.File("c.csv")).Ok());
        ASSERT_TRUE(WriteDelimited(table, Delimiter::Tab, m_folder.File("c.txt")).Ok());
        EXPECT_EQ(m_folder.Read("c.csv"), "\"Commodity\",\r\n" + std::string(c.csv) + "\r\n");
        EXPECT_EQ(m_folder.Read("c.txt"), "Commodity\t\r\n" + std::string(c.tab) + "\r\n");
    }
}

TEST_F(ExportWriters, DbfHeaderDescriptorsAndRecords) {
    const std::vector<int> fields = {3, 10, 16};
    const ExportResult result =
        WriteDbf(Table(fields), m_folder.File("t.dbf"), DbfDate{2026, 12, 13}, m_progress);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.lines, 2);
    const std::string dbf = m_folder.Read("t.dbf");
    // 129 bytes: a 32-byte main header, one 32-byte descriptor per field, and the terminator byte
    // checked at offset 32 + 32 × 3 = 128.
    const int headerLength = 32 * 3 + 33;
    // 260 bytes: the one-byte flag that starts each record, plus the widths 3, 1 and 255 of the
    // Bay, Loaded and Commodity cells.
    const int recordLength = 1 + 3 + 1 + 255;
    ASSERT_EQ(dbf.size(), static_cast<std::size_t>(headerLength + 2 * recordLength));
    // Both lengths are stored as 16-bit little-endian values, low byte first, right after the
    // first eight header bytes.
    const std::string lengths = {
        static_cast<char>(headerLength & 0xFF), static_cast<char>(headerLength >> 8),
        static_cast<char>(recordLength & 0xFF), static_cast<char>(recordLength >> 8)};
    EXPECT_EQ(dbf.substr(0, 12), std::string("\x03\x7E\x0C\x0D\x02\x00\x00\x00", 8) + lengths);
    // Zeros but the language driver at 29: Windows ANSI (code page 1252).
    EXPECT_EQ(dbf.substr(12, 20), std::string(17, '\0') + "\x03" + std::string(2, '\0'));
    // Each descriptor holds the name padded with NULs to 11 bytes, the type byte, four zero bytes,
    // the width byte at offset 16 and 15 zeros.
    for (int i = 0; i < 3; ++i) {
        const ExportField& field = ExportFields()[fields[i]];
        const std::string descriptor = dbf.substr(32 + 32 * i, 32);
        std::string name(field.dbfName);
        name.resize(11, '\0');
        EXPECT_EQ(descriptor.substr(0, 11), name);
        EXPECT_EQ(descriptor[11], field.dbfType);
        EXPECT_EQ(descriptor.substr(12, 4), std::string(4, '\0'));
        EXPECT_EQ(static_cast<unsigned char>(descriptor[16]), field.width);
        EXPECT_EQ(descriptor.substr(17), std::string(15, '\0'));
    }
    EXPECT_EQ(dbf[32 + 32 * 3], '\r');
    const std::string first = dbf.substr(headerLength, recordLength);
    // A record starts with a space, then fixed-width cells with no separators. Full becomes Y, and
    // the commodity keeps only its first 255 bytes.
    EXPECT_EQ(first, " 012Y" + m_longCommodity.substr(0, 255));
    const std::string second = dbf.substr(headerLength + recordLength);
    // MT becomes N, and the empty commodity is padded with spaces to its full width.
    EXPECT_EQ(second, " 014N" + std::string(255, ' '));
}

TEST_F(ExportWriters, DbfOfAllFieldsHasTheFullHeaderAndRecordLengths) {
    std::vector<int> all(kExportFieldCount);
    for (int i = 0; i < kExportFieldCount; ++i) all[i] = i;
    ASSERT_TRUE(
        WriteDbf(Table(all), m_folder.File("all.dbf"), DbfDate{2026, 1, 2}, m_progress).Ok());
    const std::string dbf = m_folder.Read("all.dbf");
    // 1473 = 32 + 32 × 45 + 1, so the full field list has 45 fields. The record length 2460 is the
    // flag byte plus widths summing to 2459.
    EXPECT_EQ(static_cast<unsigned char>(dbf[8]) | static_cast<unsigned char>(dbf[9]) << 8, 1473);
    EXPECT_EQ(static_cast<unsigned char>(dbf[10]) | static_cast<unsigned char>(dbf[11]) << 8, 2460);
    // Two records and nothing after them.
    EXPECT_EQ(dbf.size(), 1473u + 2 * 2460u);
}

TEST_F(ExportWriters, FailedWritesLeaveTheEarlierFileAndSayWhy) {
    std::vector<int> all(kExportFieldCount);
    for (int i = 0; i < kExportFieldCount; ++i) all[i] = i;
    // Texts that do not compress away, so the workbook too outgrows the limit.
    for (int i = 0; i < 3000; ++i) {
        const std::string commodity = "RICE LOT " + std::to_string(i * 7919 % 100003);
        AddCargo(m_store, {{FieldCommodity, commodity}});
    }
    // These earlier contents must read back unchanged after the failed writes below.
    m_folder.Write("full.dbf", "earlier table");
    m_folder.Write("full.csv", "earlier text");
    ExportResult dbf;
    ExportResult csv;
    std::string xlsx;
    {
        // The limit object lives only for these three writes, so the reads that follow are not
        // limited.
        FileSizeLimit limit(16 * 1024);
        dbf = WriteDbf(Table(all), m_folder.File("full.dbf"), DbfDate{2026, 1, 2}, m_progress);
        csv = WriteDelimited(Table(all), Delimiter::Comma, m_folder.File("full.csv"));
        xlsx =
            WriteScenarioWorkbook(Table(all), ExcelOptions{}, m_folder.File("full.xlsx")).Reason();
    }
    // Both failed writes report number 61 and count no lines. Their error text starts with a fixed
    // prefix and the number, and the cause summary follows a CR LF.
    for (const ExportResult* result : {&dbf, &csv}) {
        EXPECT_EQ(result->failure.number, 61);
        EXPECT_EQ(result->lines, 0);
        const std::string text = ExportErrorText(result->failure);
        EXPECT_EQ(text.substr(0, 19), "Error exporting  61");
        EXPECT_NE(text.find("\r\nDisk full"), std::string::npos) << text;
    }
    // The workbook writer reports its failure as a reason string that begins with the same
    // summary.
    EXPECT_EQ(xlsx.substr(0, 9), "Disk full") << xlsx;
    EXPECT_EQ(m_folder.Read("full.dbf"), "earlier table");
    EXPECT_EQ(m_folder.Read("full.csv"), "earlier text");
    // No workbook and no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()),
                            std::filesystem::directory_iterator()),
              2);

    // Writing into a folder that does not exist fails with number 76, and the description names
    // the path.
    const ExportResult missing =
        WriteDelimited(Table({3}), Delimiter::Tab, m_folder.File("no/such/folder.txt"));
    EXPECT_EQ(missing.failure.number, 76);
    EXPECT_NE(missing.failure.description.find("no/such/folder.txt"), std::string::npos);
}

}  // namespace
}  // namespace quaymark
