// The exported files as the programs that receive them read them: shapelib's
// dbfdump, LibreOffice headless and openpyxl. Each test skips when its
// program is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "cargo_list_fixture.h"
#include "export/dbf_writer.h"
#include "export/delimited_writer.h"
#include "export/workbook_export.h"
#include "grid/grid.h"
#include "outside_program.h"
#include "platform/progress.h"
#include "platform/windows1252.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

using test::AddCargo;
using test::Quoted;
using test::RunProgram;

// Folder of the helper Python scripts, given to the compiler as QUAYMARK_TEST_SCRIPTS.
const std::string kScripts = QUAYMARK_TEST_SCRIPTS;

// A Python that has openpyxl: the one on the PATH, else the system's, which
// is where Debian's python3-openpyxl goes when the PATH leads elsewhere.
std::string PythonWithOpenpyxl() {
    // The first Python whose import of openpyxl succeeds is used. An empty string means none was
    // found, and the tests skip on it.
    for (const char* python : {"python3", "/usr/bin/python3"})
        if (RunProgram(std::string(python) + " -c 'import openpyxl' 2>/dev/null").status == 0)
            return python;
    return {};
}

const std::string& Python() {
    // Probed once, on first use, and kept for the rest of the run.
    static const std::string python = PythonWithOpenpyxl();
    return python;
}

// Converts files to UTF-8 CSV with LibreOffice in its own profile, so that
// parallel runs do not share one; returns the CSV of each, by file name.
std::map<std::string, std::string> LibreOfficeCsv(const test::TempFolder& folder,
                                                  const std::vector<std::string>& files,
                                                  const std::string& inputFilter = "") {
    std::string command =
        "soffice -env:UserInstallation=file://" + folder.File("profile").string() + " --headless";
    if (!inputFilter.empty()) command += " --infilter=" + Quoted(inputFilter);
    command += " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir " +
               Quoted(folder.File("csv"));
    for (const std::string& file : files) command += " " + Quoted(folder.File(file));
    // The exit status is ignored. A CSV that is not there shows up in the map as a note, so a
    // failed conversion fails the comparison.
    RunProgram(command + " >/dev/null 2>&1");
    std::map<std::string, std::string> csv;
    for (const std::string& file : files) {
        // Each output takes its input's stem with .csv, so two inputs with one stem would write
        // the same file.
        const std::string name = std::filesystem::path(file).stem().string() + ".csv";
        csv[file] = std::filesystem::exists(folder.File("csv/" + name))
                        ? folder.Read("csv/" + name)
                        : "(LibreOffice did not convert " + file + ")";
    }
    return csv;
}

// One cell as workbook_cells.py prints it. The fill is one word, and the filled workbook shows -
// for a cell without one.
struct SheetCell {
    bool bold = false;
    char type = 's';  // openpyxl's data type: s text, n number
    std::string fill;
    std::string value;
};
using SheetCells = std::map<std::pair<int, int>, SheetCell>;

SheetCells OpenpyxlCells(const std::filesystem::path& file) {
    const test::ProgramRun run =
        RunProgram(Python() + " " + Quoted(kScripts + "/workbook_cells.py") + " " + Quoted(file));
    EXPECT_EQ(run.status, 0) << file;
    SheetCells cells;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream parts(line);
        int row = 0;
        int column = 0;
        int bold = 0;
        SheetCell cell;
        // Row, column, type, bold flag and fill come first, split on whitespace. The value follows
        // one separator and runs to the end of the line, so it may hold spaces.
        parts >> row >> column >> cell.type >> bold >> cell.fill;
        // Skips only the single separator, so a value's own leading spaces stay.
        parts.get();
        std::getline(parts, cell.value);
        cell.bold = bold != 0;
        // Keyed by row and column, so a cell printed twice keeps its last line.
        cells[{row, column}] = cell;
    }
    return cells;
}

// Three containers with texts that a careless writer breaks: a Windows-1252
// letter, XML's special characters, an empty cell.
class ExportConsumers : public ::testing::Test {
  protected:
    ExportConsumers() {
        AddCargo(m_store, {{FieldContainerId, "ABCU1234560"},
                           {FieldLoaded, "Full"},
                           {FieldCommodity, "K\xC4SE & <BR\xD6TCHEN>"}});
        // The MT container has no commodity, which gives the empty cell.
        AddCargo(m_store, {{FieldContainerId, "MSKU7654321"}, {FieldLoaded, "MT"}});
        AddCargo(m_store, {{FieldContainerId, "TGHU0000001"},
                           {FieldLoaded, "Full"},
                           {FieldCommodity, "CAF\xC9"}});
    }

    // Every container, with fields 5, 10 and 16 as columns; the workbook heads them Container Id,
    // Loaded and Commodity.
    ExportTable Table() const { return ExportTable{m_store, AllContainers(m_store), {5, 10, 16}}; }
    std::string Utf8(int container, int field) const {
        // The store holds Windows-1252 texts while the programs print UTF-8, so expectations are
        // converted first.
        return Windows1252ToUtf8(m_store.Field(container, field));
    }

    CargoStore m_store;
    test::TempFolder m_folder;
};

TEST_F(ExportConsumers, DbfReadByDbfdumpAndLibreOffice) {
    NoProgress progress;
    ASSERT_TRUE(
        WriteDbf(Table(), m_folder.File("cargo.dbf"), DbfDate{2026, 12, 13}, progress).Ok());
    if (!test::ProgramOnPath("dbfdump")) {
        GTEST_SKIP() << "dbfdump (shapelib) is not installed";
    }
    // iconv turns dbfdump's Windows-1252 output into UTF-8 before it is compared.
    const test::ProgramRun dump = RunProgram("dbfdump -m -r " + Quoted(m_folder.File("cargo.dbf")) +
                                             " | iconv -f CP1252 -t UTF-8");
    ASSERT_EQ(dump.status, 0);
    std::string expected;
    for (int n = 1; n <= 3; ++n) {
        std::string commodity = Utf8(n, FieldCommodity);
        // Each value is padded to its field width. CONT_ID is 17 wide, so an 11-character Id gets
        // 6 spaces. COMODITY is 255 wide, padded by its stored Windows-1252 length in bytes.
        // LOADED prints N for the MT container and Y for the others.
        expected += "\nRecord: " + std::to_string(n - 1) +
                    "\nCONT_ID: " + Utf8(n, FieldContainerId) + std::string(17 - 11, ' ') +
                    "\nLOADED: " + (n == 2 ? "N" : "Y") + "\nCOMODITY: " + commodity +
                    std::string(255 - m_store.Field(n, FieldCommodity).size(), ' ') + "\n";
    }
    // dbfdump ends with one more blank line.
    expected += "\n";
    EXPECT_EQ(dump.output, expected);

    // When LibreOffice is absent the test skips here, after the dbfdump part has already been
    // checked.
    if (!test::ProgramOnPath("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
    // Calc's dBase import takes the code page from its options, never from
    // the file's language driver byte.
    const auto csv = LibreOfficeCsv(m_folder, {"cargo.dbf"}, "dBase:1252");
    // Calc heads each column with its name, type and width, and the logical field reads as TRUE or
    // FALSE.
    EXPECT_EQ(csv.at("cargo.dbf"),
              "\"CONT_ID,C,17\",\"LOADED,L\",\"COMODITY,C,255\"\n"
              "ABCU1234560,TRUE,K\xC3\x84SE & <BR\xC3\x96TCHEN>\n"
              "MSKU7654321,FALSE,\n"
              "TGHU0000001,TRUE,CAF\xC3\x89\n");
}

// Python's csv module reads each value back whole: a quote, a separator and
// line breaks inside a value; the tab file has no quoting, so a tab or line
// break there is a blank. The trailing separator gives a last empty field.
TEST_F(ExportConsumers, CsvAndTabReadBackByPythonsCsvModule) {
    if (RunProgram("python3 -c 'import csv, json' 2>/dev/null").status != 0)
        GTEST_SKIP() << "python3 is not installed";
    CargoStore store;
    AddCargo(store, {{FieldContainerId, "ABCU1234560"}, {FieldCommodity, "Caf\xE9, \"cr\xE8me\""}});
    // A tab, a CRLF and a lone LF inside one value.
    AddCargo(store, {{FieldContainerId, "MSKU7654321"}, {FieldCommodity, "A\tB\r\nC\nD"}});
    const ExportTable table{store, AllContainers(store), {5, 16}};
    ASSERT_TRUE(WriteDelimited(table, Delimiter::Comma, m_folder.File("cargo.csv")).Ok());
    ASSERT_TRUE(WriteDelimited(table, Delimiter::Tab, m_folder.File("cargo.txt")).Ok());
    // Reads a file back as cp1252 with newline="" so line breaks inside quoted values survive,
    // then prints the rows as JSON.
    const auto rows = [&](const char* file, const char* options) {
        const test::ProgramRun run = RunProgram(
            "python3 -c 'import csv, json, sys; print(json.dumps(list(csv.reader(open(sys.argv[1], "
            "encoding=\"cp1252\", newline=\"\")" +
            std::string(options) + "))))' " + Quoted(m_folder.File(file)));
        EXPECT_EQ(run.status, 0) << file;
        return run.output;
    };
    // Quoting keeps the comma, quotes and line breaks, and every row ends with an empty field from
    // the trailing separator.
    EXPECT_EQ(rows("cargo.csv", ""),
              "[[\"Container Id\", \"Commodity\", \"\"], "
              "[\"ABCU1234560\", \"Caf\\u00e9, \\\"cr\\u00e8me\\\"\", \"\"], "
              "[\"MSKU7654321\", \"A\\tB\\r\\nC\\nD\", \"\"]]\n");
    // The CRLF pair comes back as one blank, not two, so the value reads A B C D.
    EXPECT_EQ(rows("cargo.txt", ", delimiter=\"\\t\", quoting=csv.QUOTE_NONE"),
              "[[\"Container Id\", \"Commodity\", \"\"], "
              "[\"ABCU1234560\", \"Caf\\u00e9, \\\"cr\\u00e8me\\\"\", \"\"], "
              "[\"MSKU7654321\", \"A B C D\", \"\"]]\n");
}

TEST_F(ExportConsumers, NewWorkbookAndFilledTemplateReadByOpenpyxlAndLibreOffice) {
    if (Python().empty()) GTEST_SKIP() << "python3-openpyxl is not installed";
    ExcelOptions options;
    // The header sits at row 2, column 2, which leaves row 1 and column 1 empty.
    options.headerRow = 2;
    options.headerColumn = 2;
    options.flags[2] = 1;  // fill the header row
    ASSERT_TRUE(WriteScenarioWorkbook(Table(), options, m_folder.File("new.xlsx")).Ok());

    ASSERT_EQ(RunProgram(Python() + " " + Quoted(kScripts + "/make_template.py") + " " +
                         Quoted(m_folder.File("cargo.xltx")))
                  .status,
              0);
    ExcelOptions fromTemplate = options;
    fromTemplate.headerRow = 3;
    fromTemplate.flags[0] = 1;      // repeat the formats of the first rows
    fromTemplate.rowsUntilEnd = 1;  // every two rows
    fromTemplate.templatePath = m_folder.File("cargo.xltx").string();
    // Two more containers make five, enough rows to see the two template formats alternate.
    for (int i = 0; i < 2; ++i)
        AddCargo(m_store, {{FieldContainerId, "ZZZU000000" + std::to_string(i)}});
    const ExportTable five{m_store, AllContainers(m_store), {5, 10, 16}};
    ASSERT_TRUE(WriteScenarioWorkbook(five, fromTemplate, m_folder.File("filled.xlsx")).Ok());

    // The header row, then one row per container, from the header column on.
    const SheetCells made = OpenpyxlCells(m_folder.File("new.xlsx"));
    EXPECT_EQ(made.at({2, 2}).value, "Container Id");
    EXPECT_EQ(made.at({2, 3}).value, "Loaded");
    EXPECT_EQ(made.at({2, 4}).value, "Commodity");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(made.at({2 + n, 2}).value, Utf8(n, FieldContainerId));
        EXPECT_EQ(made.at({2 + n, 3}).value, Utf8(n, FieldLoaded));
    }
    EXPECT_EQ(made.at({3, 4}).value, "K\xC3\x84SE & <BR\xC3\x96TCHEN>");
    EXPECT_EQ(made.count({4, 4}), 0u);
    // Three header cells, an Id and a Loaded value for each of the three containers, and two
    // commodities make 11 cells. The MT container's empty commodity writes no cell.
    EXPECT_EQ(made.size(), 3u + 3 * 2 + 2);

    const SheetCells filled = OpenpyxlCells(m_folder.File("filled.xlsx"));
    // The template's title in the first cell is kept.
    EXPECT_EQ(filled.at({1, 1}).value, "Cargo of the voyage");
    EXPECT_EQ(filled.at({3, 2}).value, "Container Id");
    EXPECT_EQ(filled.at({4, 2}).value, "ABCU1234560");
    EXPECT_EQ(filled.at({8, 2}).value, "ZZZU0000001");
    for (int row = 4; row <= 8; ++row)
        for (int column = 2; column <= 4; ++column) {
            // Rows 4 to 8 alternate the template's two row formats: even rows are bold with no
            // fill, and odd rows are filled and not bold.
            const bool boldRow = row % 2 == 0;
            const auto cell = filled.find({row, column});
            ASSERT_NE(cell, filled.end()) << row << "," << column;
            EXPECT_EQ(cell->second.bold, boldRow) << row << "," << column;
            EXPECT_EQ(cell->second.fill, boldRow ? "-" : "FFFFFF00") << row << "," << column;
        }
    const test::ProgramRun types =
        RunProgram(Python() +
                   " -c 'import sys,zipfile; "
                   "print(zipfile.ZipFile(sys.argv[1]).read(\"[Content_Types].xml\").decode())' " +
                   Quoted(m_folder.File("filled.xlsx")));
    // A workbook filled from a template is saved as a plain workbook, not as a template.
    EXPECT_NE(types.output.find("spreadsheetml.sheet.main+xml"), std::string::npos);
    EXPECT_EQ(types.output.find("spreadsheetml.template.main+xml"), std::string::npos);

    if (!test::ProgramOnPath("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
    const auto csv = LibreOfficeCsv(m_folder, {"new.xlsx", "filled.xlsx"});
    // The empty row 1 and column 1 come out as leading commas and a row of commas.
    EXPECT_EQ(csv.at("new.xlsx"),
              ",,,\n"
              ",Container Id,Loaded,Commodity\n"
              ",ABCU1234560,Full,K\xC3\x84SE & <BR\xC3\x96TCHEN>\n"
              ",MSKU7654321,MT,\n"
              ",TGHU0000001,Full,CAF\xC3\x89\n");
    const std::string filledStart =
        "Cargo of the voyage,,,\n,,,\n,Container Id,Loaded,Commodity\n"
        ",ABCU1234560,Full,K\xC3\x84SE & <BR\xC3\x96TCHEN>\n";
    EXPECT_EQ(csv.at("filled.xlsx").substr(0, filledStart.size()), filledStart);
}

TEST(GridTransferConsumers, TheTransfersFolderIsMadeWhenMissingOrSaysWhyNot) {
    test::TempFolder folder;
    // Runs twice, and the second call finds the folder already there and still succeeds.
    for (int time = 0; time < 2; ++time) {
        const Result<std::filesystem::path> made = TransferFolder(folder.Path());
        ASSERT_TRUE(made.Ok()) << made.Reason();
        EXPECT_EQ(made.Value(), folder.Path() / "Transfers");
        EXPECT_TRUE(std::filesystem::is_directory(made.Value()));
    }
    test::TempFolder blocked;
    // A plain file named Transfers takes the folder's place, and the reason then names its path.
    blocked.Write("Transfers", "a file in the folder's place");
    const Result<std::filesystem::path> refused = TransferFolder(blocked.Path());
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.Reason().find("Cannot make the folder " + blocked.File("Transfers").string()),
              std::string::npos)
        << refused.Reason();
}

TEST(GridTransferConsumers, TitleLinesAboveTheStartRowAndABoldHeader) {
    if (Python().empty()) GTEST_SKIP() << "python3-openpyxl is not installed";
    Grid grid;
    grid.SetCols(2);
    grid.SetRows(3);
    grid.SetFixedRows(1);
    // Weight values such as 1,234.5 and 12 look like numbers but must still arrive as text.
    const char* texts[3][2] = {{"Port", "Weight"}, {"NLRTM", "1,234.5"}, {"DEHAM", "12"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            grid.SetTextMatrix(row, column, texts[row][column]);
    const std::vector<std::string> titles = {"General statistical data for : All",
                                             "Filtered by : ", "Displayed data : Weight"};
    struct Case {
        int startRow;
        int startColumn;
        bool formatting;
        int firstTitleRow;  // 0: no titles written
    };
    // Titles fill the three rows just above the start row: start row 6 puts them in rows 3 to 5,
    // and start row 4 in rows 1 to 3. Start rows 3 and 1 leave too little room, so no titles are
    // written.
    const Case cases[] = {{6, 1, true, 3}, {4, 2, false, 1}, {3, 1, true, 0}, {1, 3, false, 0}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        ASSERT_TRUE(
            WriteGridWorkbook(GridTransfer{grid, titles, c.startRow, c.startColumn, c.formatting},
                              folder.File("t.xlsx"))
                .Ok());
        const SheetCells cells = OpenpyxlCells(folder.File("t.xlsx"));
        // Six grid cells, plus three title cells when titles are written.
        std::size_t expectedCells = 6;
        if (c.firstTitleRow > 0) {
            expectedCells += 3;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(cells.at({c.firstTitleRow + i, c.startColumn}).value, titles[i]);
        }
        EXPECT_EQ(cells.size(), expectedCells) << c.startRow;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column) {
                const SheetCell& cell = cells.at({c.startRow + row, c.startColumn + column});
                EXPECT_EQ(cell.value, texts[row][column]);
                // Every value goes over as text, even one that looks like a number.
                EXPECT_EQ(cell.type, 's');
                // Only the fixed header row is bold, and only with formatting on.
                EXPECT_EQ(cell.bold, c.formatting && row == 0);
            }
    }
}

}  // namespace
}  // namespace quaymark
