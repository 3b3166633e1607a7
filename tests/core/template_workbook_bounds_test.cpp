// A spreadsheet template is outside input: damaged or hostile ones are
// refused with the template's name, and a block that does not fit a
// worksheet is refused before anything is written.
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

#include "export/template_workbook.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

// A one-row, two-column source whose cells read AB and CD, whatever row is asked for.
class TwoCells : public SheetRows {
  public:
    int RowCount() const override { return 1; }
    int ColumnCount() const override { return 2; }
    std::string_view Cell(int, int column) const override { return column == 0 ? "AB" : "CD"; }
};

// The smallest workbook a filler accepts, its first sheet's cells given.
std::map<std::string, std::string> Workbook(const std::string& sheetCells) {
    // Four parts: content types, a workbook naming one sheet, the relationship that points it at
    // sheet1.xml, and that sheet with the given cells inside sheetData.
    return {
        {"[Content_Types].xml",
         R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet><sheetData>" + sheetCells + "</sheetData></worksheet>"},
    };
}

// zip_source_buffer is passed 0 for freeing, so libzip does not own the bytes and reads them only
// when zip_close writes the archive; parts must stay alive until then. A failing ASSERT returns
// from this helper early.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& parts) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

TEST(TemplateWorkbookBounds, HostileTemplatesAreRefusedWithTheirName) {
    TempFolder folder;
    auto bomb = Workbook("");
    // Four megabytes of one letter pack a thousand to one.
    bomb["xl/worksheets/sheet1.xml"] =
        "<worksheet><sheetData/><x>" + std::string(4 * 1024 * 1024, 'a') + "</x></worksheet>";
    const std::filesystem::path packed = folder.File("packed.xltx");
    WriteZip(packed, bomb);
    const std::filesystem::path text = folder.Write("text.xltx", "not a zip at all");
    // Both inputs must give the same result: a reason naming the template's path, no output file,
    // and only the two inputs left in the folder.
    for (const auto& path : {packed, text}) {
        SCOPED_TRACE(path);
        const std::filesystem::path target = folder.File("out.xlsx");
        const std::string failure =
            FillTemplateWorkbook(path, target, TwoCells(), SheetLayout{}).Reason();
        EXPECT_NE(failure.find(path.string()), std::string::npos) << failure;
        EXPECT_FALSE(std::filesystem::exists(target));
        // Two entries means only packed.xltx and text.xltx remain, with out.xlsx and any working
        // copy gone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
            << "a scratch copy was left";
    }
}

// A reference of sixteen letters once overflowed while its column was worked
// out; now it reads as past the last column and the fill goes on.
TEST(TemplateWorkbookBounds, AReferenceOfSixteenLettersFillsAroundIt) {
    TempFolder folder;
    const std::filesystem::path path = folder.File("long.xltx");
    WriteZip(
        path,
        Workbook(
            R"(<row r="1"><c r="AAAAAAAAAAAAAAAA1" t="inlineStr"><is><t>far</t></is></c></row>)"));
    const std::filesystem::path target = folder.File("out.xlsx");
    // The fill must succeed despite the overlong reference; the output is then read back from the
    // zip.
    const Outcome filled = FillTemplateWorkbook(path, target, TwoCells(), SheetLayout{});
    ASSERT_TRUE(filled.Ok()) << filled.Reason();
    int error = 0;
    zip_t* zip = zip_open(target.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(zip, "xl/worksheets/sheet1.xml", 0, &stat), 0);
    // The string is sized from zip_stat so that one zip_fread fills it exactly.
    std::string sheet(stat.size, '\0');
    zip_file_t* file = zip_fopen(zip, "xl/worksheets/sheet1.xml", 0);
    ASSERT_EQ(zip_fread(file, sheet.data(), stat.size), static_cast<zip_int64_t>(stat.size));
    zip_fclose(file);
    // zip_discard closes the read-only archive without writing anything.
    zip_discard(zip);
    // The two filled cells land in A1 and B1, and the template's own text far is kept.
    for (const char* expected : {"r=\"A1\"", "AB", "r=\"B1\"", "CD", "far"})
        EXPECT_NE(sheet.find(expected), std::string::npos) << expected;
}

TEST(TemplateWorkbookBounds, ABlockPastTheLastColumnIsRefusedBeforeAnythingIsWritten) {
    TempFolder folder;
    const std::filesystem::path path = folder.File("plain.xltx");
    WriteZip(path, Workbook(""));
    // Both first columns place the two-column block past XFD, the last worksheet column, so the
    // fill must fail naming that column and never create the target.
    for (int firstColumn : {16384, 32767}) {
        SCOPED_TRACE(firstColumn);
        SheetLayout layout;
        layout.firstColumn = firstColumn;
        const std::filesystem::path target = folder.File("out.xlsx");
        const std::string failure = FillTemplateWorkbook(path, target, TwoCells(), layout).Reason();
        EXPECT_NE(failure.find("column XFD"), std::string::npos) << failure;
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

}  // namespace
}  // namespace quaymark::test
