/*
 * Fills an .xlsx template and saves it as a workbook. The template is copied to a scratch file
 * beside the target and opened as a zip archive. The first worksheet is found through the
 * workbook's relationships, and the title lines, repeated formats and cells are written into its
 * sheetData. The template content type is swapped for the workbook type, the archive is written,
 * and the scratch file replaces the target. SheetCells keeps the rows in a map by number so new
 * rows and cells go in in order. Any failure deletes the scratch file and leaves the target as it
 * was.
 */
#include "export/template_workbook.h"

#include <zip.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "export/xlsx_writer.h"
#include "platform/file_helpers.h"
#include "platform/scratch_files.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemplateType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr std::string_view kWorkbookType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

// Drops a namespace prefix, so "x:row" and "row" compare alike.
std::string_view LocalName(const char* name) {
    std::string_view text(name);
    const std::size_t colon = text.find(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

// Gives the first child with that local name, or a null node, which later lookups accept and which
// tests false.
pugi::xml_node Child(pugi::xml_node node, std::string_view localName) {
    for (pugi::xml_node child : node.children())
        if (LocalName(child.name()) == localName) return child;
    return {};
}

// The element name with the prefix its document uses ("x:c" or "c").
std::string NameLike(pugi::xml_node sibling, std::string_view localName) {
    const std::string_view name(sibling.name());
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos
               ? std::string(localName)
               : std::string(name.substr(0, colon + 1)) + std::string(localName);
}

// Past the last column a worksheet has, every reference reads as the one
// after it, so a long run of letters cannot overflow.
int ColumnOf(std::string_view reference) {
    int column = 0;
    for (char c : reference) {
        if (c < 'A' || c > 'Z') break;
        // Reading stops at the first character that is not an upper-case letter, so "AB12" gives
        // 1·26 + 2 = 28.
        column = std::min(column * 26 + (c - 'A' + 1), kSheetMaxColumns + 1);
    }
    return column;
}

// A part of a real template is a few megabytes and packs at most a few
// hundred to one; more is a damaged or hostile file, refused before inflating.
constexpr zip_uint64_t kMaxPartBytes = 256u * 1024 * 1024;
constexpr zip_uint64_t kMaxPackingRatio = 1000;

// A part must state its size and be at most 256 MiB. Up to 1 MiB, or with no packed size, it
// passes. Otherwise it must pack at most 1000 to one: 10 MiB packed into 5 KiB is 2048 to one and
// is refused.
bool PartSizeIsPlausible(const zip_stat_t& stat) {
    if ((stat.valid & ZIP_STAT_SIZE) == 0) return false;
    if (stat.size > kMaxPartBytes) return false;
    if ((stat.valid & ZIP_STAT_COMP_SIZE) == 0 || stat.size <= 1024 * 1024) return true;
    return stat.comp_size > 0 && stat.size / stat.comp_size <= kMaxPackingRatio;
}

class ZipArchive {
  public:
    // name is the file the user chose, said in messages in place of the copy
    // at path that is opened.
    ZipArchive(const fs::path& path, const fs::path& name, int flags) : m_name(name.string()) {
        int error = 0;
        m_zip = zip_open(path.c_str(), flags, &error);
        if (m_zip == nullptr) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, error);
            m_error = "Cannot open the template " + m_name + ": " + zip_error_strerror(&reason);
            zip_error_fini(&reason);
        }
    }
    // zip_discard drops every change unwritten, so the archive changes on disk only through Close.
    ~ZipArchive() {
        if (m_zip != nullptr) zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& Error() const { return m_error; }

    // The entry's bytes, or nothing with the reason in Error().
    std::string Read(const std::string& name) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        if (m_zip == nullptr || zip_stat(m_zip, name.c_str(), 0, &stat) != 0 ||
            (file = zip_fopen(m_zip, name.c_str(), 0)) == nullptr) {
            // A reason already set is kept, so the first failure is the one reported.
            if (m_error.empty()) m_error = "The template " + m_name + " has no part " + name;
            return {};
        }
        if (!PartSizeIsPlausible(stat)) {
            zip_fclose(file);
            m_error = "The template " + m_name + " is damaged: its part " + name + " claims " +
                      std::to_string(stat.size) + " bytes unpacked.";
            return {};
        }
        std::string bytes(stat.size, '\0');
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size)) {
            m_error = "Cannot read the part " + name + " of the template " + m_name;
            return {};
        }
        return bytes;
    }

    // Keeps bytes alive until Close, which writes the archive.
    bool Replace(const std::string& name, std::string bytes) {
        // libzip reads the buffer only when the archive is written and, with the last argument 0,
        // does not free it, so the bytes are held in m_kept.
        m_kept.push_back(std::move(bytes));
        const std::string& kept = m_kept.back();
        zip_source_t* source = zip_source_buffer(m_zip, kept.data(), kept.size(), 0);
        const zip_int64_t index = zip_name_locate(m_zip, name.c_str(), 0);
        if (source == nullptr || index < 0 ||
            zip_file_replace(m_zip, static_cast<zip_uint64_t>(index), source, 0) != 0) {
            // A source the archive did not take has to be freed here.
            if (source != nullptr) zip_source_free(source);
            m_error = "Cannot replace the part " + name + ": " + zip_strerror(m_zip);
            return false;
        }
        return true;
    }

    bool Close() {
        // After a failed close m_zip stays set, so the destructor discards the archive.
        if (zip_close(m_zip) != 0) {
            m_error = std::string("Cannot write the workbook: ") + zip_strerror(m_zip);
            return false;
        }
        m_zip = nullptr;
        return true;
    }

  private:
    zip_t* m_zip = nullptr;
    std::string m_name;
    std::string m_error;
    std::vector<std::string> m_kept;
};

// Cells of a sheet's sheetData, found or made in row and column order.
class SheetCells {
  public:
    // The row and cell element names are taken from existing elements, so new ones carry the
    // prefix the document already uses.
    explicit SheetCells(pugi::xml_node sheetData) : m_sheetData(sheetData) {
        for (pugi::xml_node row : sheetData.children())
            if (LocalName(row.name()) == "row") m_rows[row.attribute("r").as_int()] = row;
        m_rowName = m_rows.empty() ? "row" : std::string(m_rows.begin()->second.name());
        m_cellName = "c";
        for (auto& [number, row] : m_rows)
            if (pugi::xml_node cell = row.first_child()) {
                m_cellName = cell.name();
                break;
            }
    }

    // lower_bound finds either the row itself or the first row after it, and a new row is inserted
    // before that one to keep the rows in order.
    pugi::xml_node Row(int number) {
        auto found = m_rows.lower_bound(number);
        if (found != m_rows.end() && found->first == number) {
            // Its column span may grow; readers work it out without the hint.
            found->second.remove_attribute("spans");
            return found->second;
        }
        pugi::xml_node row = found == m_rows.end() ? m_sheetData.append_child(m_rowName.c_str())
                                                   : m_sheetData.insert_child_before(
                                                         m_rowName.c_str(), found->second);
        row.append_attribute("r") = number;
        m_rows.emplace_hint(found, number, row);
        return row;
    }

    // The scan goes from the last cell back. It stops at the first cell with a smaller column, and
    // before ends at the nearest cell to the right, where the new cell goes.
    pugi::xml_node Cell(int rowNumber, int column) {
        pugi::xml_node row = Row(rowNumber);
        // New rows fill left to right, so the last cell is the usual answer.
        pugi::xml_node before;
        for (pugi::xml_node cell = row.last_child(); cell; cell = cell.previous_sibling()) {
            const int at = ColumnOf(cell.attribute("r").value());
            if (at == column) return cell;
            if (at < column) break;
            before = cell;
        }
        pugi::xml_node cell = before ? row.insert_child_before(m_cellName.c_str(), before)
                                     : row.append_child(m_cellName.c_str());
        cell.append_attribute("r") = (ColumnName(column) + std::to_string(rowNumber)).c_str();
        return cell;
    }

    void SetText(int rowNumber, int column, const std::string& utf8) {
        pugi::xml_node cell = Cell(rowNumber, column);
        while (cell.first_child()) cell.remove_child(cell.first_child());
        // An inline string keeps the text in the cell, and the old children (value or formula) are
        // removed first; the style attribute s is left alone.
        if (!cell.attribute("t")) cell.append_attribute("t");
        cell.attribute("t") = "inlineStr";
        pugi::xml_node text = cell.append_child(NameLike(cell, "is").c_str())
                                  .append_child(NameLike(cell, "t").c_str());
        // Leading or trailing spaces need xml:space="preserve" to survive.
        if (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '))
            text.append_attribute("xml:space") = "preserve";
        text.text() = utf8.c_str();
    }

    // The style of a cell, or nothing when it has none.
    const char* StyleOf(int rowNumber, int column) {
        auto found = m_rows.find(rowNumber);
        if (found == m_rows.end()) return nullptr;
        for (pugi::xml_node cell : found->second.children())
            if (ColumnOf(cell.attribute("r").value()) == column)
                return cell.attribute("s") ? cell.attribute("s").value() : nullptr;
        return nullptr;
    }

    void SetStyle(int rowNumber, int column, const char* style) {
        pugi::xml_node cell = Cell(rowNumber, column);
        if (!cell.attribute("s")) cell.append_attribute("s");
        cell.attribute("s") = style;
    }

  private:
    pugi::xml_node m_sheetData;
    std::map<int, pugi::xml_node> m_rows;
    std::string m_rowName;
    std::string m_cellName;
};

void RepeatFormats(SheetCells& cells, const SheetRows& rows, const SheetLayout& layout) {
    const int block = layout.formatBlockRows;
    // formatFrom counts from the first row of the block. With firstRow 5, formatFrom 1, a block of
    // 2 and 8 rows, the styles of rows 6 and 7 are copied to blocks starting at rows 8, 10 and 12.
    const int from = layout.firstRow + layout.formatFrom;
    const int last = layout.firstRow + rows.RowCount() - 1;
    std::vector<std::vector<std::string>> styles(block);
    for (int r = 0; r < block; ++r)
        for (int c = 0; c < rows.ColumnCount(); ++c) {
            const char* style = cells.StyleOf(from + r, layout.firstColumn + c);
            // A cell with no style is stored as an empty string and skipped later, so the target
            // cell keeps its own style.
            styles[r].push_back(style != nullptr ? style : "");
        }
    for (int start = from + block; start <= last; start += block)
        for (int r = 0; r < block; ++r)
            for (int c = 0; c < rows.ColumnCount(); ++c)
                if (!styles[r][c].empty())
                    cells.SetStyle(start + r, layout.firstColumn + c, styles[r][c].c_str());
}

void FillSheet(pugi::xml_node sheetData, const SheetRows& rows, const SheetLayout& layout) {
    SheetCells cells(sheetData);
    const int titles = static_cast<int>(layout.titleLines.size());
    // Titles go in only if they all fit above firstRow: with firstRow 4 and two lines they fill
    // rows 2 and 3.
    if (layout.firstRow > titles)
        for (int i = 0; i < titles; ++i)
            cells.SetText(layout.firstRow - titles + i, layout.firstColumn,
                          SheetText(layout.titleLines[i]));
    if (layout.formatBlockRows > 0) RepeatFormats(cells, rows, layout);
    for (int row = 0; row < rows.RowCount(); ++row)
        for (int column = 0; column < rows.ColumnCount(); ++column) {
            const std::string_view text = rows.Cell(row, column);
            // Empty texts are skipped, so the template's own content stays in those cells.
            if (!text.empty())
                cells.SetText(layout.firstRow + row, layout.firstColumn + column, SheetText(text));
        }
}

// The first worksheet's part name, through the workbook's relationships.
std::string FirstSheetPart(ZipArchive& zip) {
    pugi::xml_document workbook;
    pugi::xml_document relations;
    // A part that cannot be read comes back empty, and an empty string fails to parse.
    if (!workbook.load_string(zip.Read("xl/workbook.xml").c_str()) ||
        !relations.load_string(zip.Read("xl/_rels/workbook.xml.rels").c_str()))
        return {};
    pugi::xml_node sheets = Child(workbook.document_element(), "sheets");
    pugi::xml_node sheet = Child(sheets, "sheet");
    std::string id;
    for (pugi::xml_attribute attribute : sheet.attributes())
        if (LocalName(attribute.name()) == "id") id = attribute.value();
    for (pugi::xml_node relation : relations.document_element().children()) {
        if (id.empty() || relation.attribute("Id").value() != id) continue;
        const std::string target = relation.attribute("Target").value();
        return target.starts_with('/') ? target.substr(1) : "xl/" + target;
    }
    return {};
}

// Collects pugixml's save output in memory so it can be put into the archive.
struct StringWriter : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
    }
};

std::string FillCopy(const fs::path& copy, const fs::path& templatePath, const SheetRows& rows,
                     const SheetLayout& layout) {
    ZipArchive zip(copy, templatePath, 0);
    if (!zip.Error().empty()) return zip.Error();
    const std::string sheetPart = FirstSheetPart(zip);
    if (sheetPart.empty())
        return zip.Error().empty() ? "The template " + templatePath.string() + " has no worksheet"
                                   : zip.Error();
    pugi::xml_document sheet;
    const std::string sheetXml = zip.Read(sheetPart);
    // parse_ws_pcdata keeps text that is only spaces, so cells holding blanks stay as they were.
    if (!sheet.load_string(sheetXml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata))
        return "The worksheet of the template " + templatePath.string() + " cannot be read";
    pugi::xml_node root = sheet.document_element();
    pugi::xml_node sheetData = Child(root, "sheetData");
    if (!sheetData)
        return "The worksheet of the template " + templatePath.string() + " has no cell table";
    // The used range changes; readers work it out again without it.
    if (pugi::xml_node dimension = Child(root, "dimension")) root.remove_child(dimension);
    FillSheet(sheetData, rows, layout);
    StringWriter written;
    // format_raw adds no indentation or line breaks to the saved sheet.
    sheet.save(written, "", pugi::format_raw, pugi::encoding_utf8);

    std::string types = zip.Read("[Content_Types].xml");
    // Only the first occurrence is swapped, which makes the copy open as a workbook rather than a
    // template.
    if (const std::size_t at = types.find(kTemplateType); at != std::string::npos)
        types.replace(at, kTemplateType.size(), kWorkbookType);
    if (!zip.Replace(sheetPart, std::move(written.bytes)) ||
        !zip.Replace("[Content_Types].xml", std::move(types)) || !zip.Close())
        return zip.Error();
    return {};
}

}  // namespace

// Letters are counted from 1, with no zero digit: 28 gives (27 % 26) → 'B', then (27 / 26) = 1 →
// 'A', so "AB". Zero or below gives an empty name.
std::string ColumnName(int column) {
    std::string name;
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

// The extension is compared without regard to case, so ".XLS" is refused as well.
std::string LegacyWorkbookRefusal(const fs::path& path) {
    const std::string extension = path.extension().string();
    if (!EqualsNoCase(extension, ".xls") && !EqualsNoCase(extension, ".xlt")) return {};
    return "The file " + path.string() +
           " is in the old binary spreadsheet format, which cannot be written or filled. "
           "Choose an .xlsx workbook or an .xltx template.";
}

Outcome FillTemplateWorkbook(const fs::path& templatePath, const fs::path& path,
                             const SheetRows& rows, const SheetLayout& layout) {
    // Both the template and the target are checked.
    for (const fs::path& named : {templatePath, path})
        if (std::string refusal = LegacyWorkbookRefusal(named); !refusal.empty())
            return Outcome::Failed(std::move(refusal));
    if (std::string refusal = SheetFitRefusal(rows, layout); !refusal.empty())
        return Outcome::Failed(std::move(refusal));
    if (std::string refusal = ReadOnlyRefusal(path); !refusal.empty())
        return Outcome::Failed(std::move(refusal));
    // The scratch lock is held until the function returns.
    const fs::path temporary = ScratchNameFor(path);
    const ScratchLock lock(temporary);
    std::error_code error;
    // overwrite_existing lets a scratch file left behind from an earlier attempt be replaced.
    fs::copy_file(templatePath, temporary, fs::copy_options::overwrite_existing, error);
    if (error) {
        DeleteFile(temporary);
        return Outcome::Failed("Cannot copy the template " + templatePath.string() + ": " +
                               error.message());
    }
    std::string failure = FillCopy(temporary, templatePath, rows, layout);
    if (!failure.empty()) {
        DeleteFile(temporary);
        return Outcome::Failed(std::move(failure));
    }
    // The target is replaced only after the filled copy has been written in full.
    return ReplaceWithScratch(temporary, path);
}

}  // namespace quaymark
