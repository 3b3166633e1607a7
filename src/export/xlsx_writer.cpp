#include "export/xlsx_writer.h"

#include <sys/resource.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_helpers.h"
#include "platform/scratch_files.h"
#include "platform/windows1252.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxColumnWidth = 60;

bool IsPlain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80;
    });
}

// Reuses one buffer for every cell: the writer copies what it is given.
class CellText {
  public:
    const char* operator()(std::string_view text) {
        if (IsPlain(text))
            m_buffer.assign(text);
        else
            m_buffer = SheetText(text);
        return m_buffer.c_str();
    }

  private:
    std::string m_buffer;
};

// The writer's own text, led by what the system's reason means to the user
// ("Disk full", "Permission denied") when there is one.
std::string Failure(std::string_view what, lxw_error error) {
    const int reason = errno;
    const std::string text = "Cannot " + std::string(what) + ": " + lxw_strerror(error);
    if (reason == 0) return text;
    return std::string(WriteFailureSummary(reason)) + " (" + text + ": " + std::strerror(reason) +
           ")";
}

void FitColumns(lxw_worksheet* sheet, const SheetRows& rows, int firstColumn) {
    for (int column = 0; column < rows.ColumnCount(); ++column) {
        std::size_t widest = 0;
        for (int row = 0; row < rows.RowCount(); ++row)
            widest = std::max(widest, rows.Cell(row, column).size());
        const double width = std::min<double>(kMaxColumnWidth, static_cast<double>(widest) + 2);
        const auto at = static_cast<lxw_col_t>(firstColumn + column);
        worksheet_set_column(sheet, at, at, std::max(width, 8.43), nullptr);
    }
}

lxw_error WriteBlock(lxw_workbook* book, lxw_worksheet* sheet, const SheetRows& rows,
                     const SheetLayout& layout) {
    const int firstRow = layout.firstRow - 1;
    const int firstColumn = layout.firstColumn - 1;
    lxw_format* header = nullptr;
    if (layout.basicFormatting) {
        header = workbook_add_format(book);
        format_set_bold(header);
        format_set_bottom(header, LXW_BORDER_THIN);
        FitColumns(sheet, rows, firstColumn);
    }
    CellText text;
    const int titles = static_cast<int>(layout.titleLines.size());
    if (firstRow >= titles) {
        for (int i = 0; i < titles; ++i) {
            const lxw_error error = worksheet_write_string(
                sheet, static_cast<lxw_row_t>(firstRow - titles + i),
                static_cast<lxw_col_t>(firstColumn), text(layout.titleLines[i]), nullptr);
            if (error != LXW_NO_ERROR) return error;
        }
    }
    const int columns = rows.ColumnCount();
    for (int row = 0; row < rows.RowCount(); ++row) {
        lxw_format* format = row == 0 ? header : nullptr;
        for (int column = 0; column < columns; ++column) {
            const std::string_view cell = rows.Cell(row, column);
            if (cell.empty() && format == nullptr) continue;
            const lxw_error error = worksheet_write_string(
                sheet, static_cast<lxw_row_t>(firstRow + row),
                static_cast<lxw_col_t>(firstColumn + column), text(cell), format);
            if (error != LXW_NO_ERROR) return error;
        }
    }
    return LXW_NO_ERROR;
}

// Bytes a text takes in the sheet's XML: UTF-8, with "&", "<" and ">"
// escaped and the control characters that SheetText drops left out. The bytes
// 0x80 to 0x9F of the code page take three bytes of UTF-8 (two for the five
// that the code page leaves undefined), the others above 0x7F two.
std::uintmax_t XmlTextBytes(std::string_view text, bool atMost) {
    std::uintmax_t bytes = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '&')
            bytes += 5;
        else if (byte == '<' || byte == '>')
            bytes += 4;
        else if (byte < 0x20)
            bytes += c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
        else
            bytes += byte < 0x80 ? 1 : (byte >= 0xA0 ? 2 : (atMost ? 3 : 2));
    }
    return bytes;
}

std::uintmax_t DecimalDigits(std::uintmax_t value) {
    std::uintmax_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

// Letters of a column's name: A to Z, AA to ZZ, then three.
std::uintmax_t ColumnLetters(int column) { return column <= 26 ? 1 : (column <= 702 ? 2 : 3); }

// Bytes of the sheet's XML, at least and at most.
struct SheetSize {
    std::uintmax_t least = 0;
    std::uintmax_t most = 0;
};

// One cell as an inline string, <c r="AB12" s="1" t="inlineStr"><is><t>
// ...</t></is></c>; the format and the xml:space="preserve" that a text with
// a blank at either end gets count only at most.
void AddCell(SheetSize& size, std::string_view text, std::uintmax_t referenceBytes,
             bool formatted) {
    constexpr std::uintmax_t kCellMarkup = 42;
    constexpr std::uintmax_t kFormatMarkup = 6;
    constexpr std::uintmax_t kPreserveMarkup = 21;
    const bool preserve =
        !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                          std::isspace(static_cast<unsigned char>(text.back())));
    // An empty formatted cell is written short, as a blank.
    if (!text.empty()) size.least += kCellMarkup + referenceBytes + XmlTextBytes(text, false);
    size.most += kCellMarkup + referenceBytes + XmlTextBytes(text, true) +
                 (formatted ? kFormatMarkup : 0) + (preserve ? kPreserveMarkup : 0);
}

void AddRow(SheetSize& size, std::uintmax_t digits) {
    constexpr std::uintmax_t kRowMarkup = 16;  // <row r="12">...</row>
    size.least += kRowMarkup + digits;
    size.most += kRowMarkup + digits;
}

// The sheet's XML: at least its rows and cells, at most with the sheet's
// head, tail and column widths too.
SheetSize SheetBytes(const SheetRows& rows, const SheetLayout& layout) {
    constexpr std::uintmax_t kSheetMarkup = 8192;
    constexpr std::uintmax_t kColumnWidthMarkup = 64;
    const auto rowDigits = [](int row) { return DecimalDigits(static_cast<std::uintmax_t>(row)); };
    SheetSize size;
    size.most = kSheetMarkup + kColumnWidthMarkup * static_cast<std::uintmax_t>(rows.ColumnCount());
    const int titles = static_cast<int>(layout.titleLines.size());
    if (layout.firstRow > titles) {
        for (int i = 0; i < titles; ++i) {
            const std::uintmax_t digits = rowDigits(layout.firstRow - titles + i);
            AddRow(size, digits);
            AddCell(size, layout.titleLines[static_cast<std::size_t>(i)],
                    ColumnLetters(layout.firstColumn) + digits, false);
        }
    }
    for (int row = 0; row < rows.RowCount(); ++row) {
        const std::uintmax_t digits = rowDigits(layout.firstRow + row);
        const bool header = row == 0 && layout.basicFormatting;
        AddRow(size, digits);
        for (int column = 0; column < rows.ColumnCount(); ++column) {
            const std::string_view cell = rows.Cell(row, column);
            if (!cell.empty() || header)
                AddCell(size, cell, ColumnLetters(layout.firstColumn + column) + digits, header);
        }
    }
    return size;
}

// The writer's scratch files: the rows as they are written, then the whole
// sheet assembled beside them before it goes into the archive. It does not
// report a failed write of either, so their room is made sure of first (with
// a sixteenth more for the archive's own head and the file system's blocks),
// and the sheet in the archive is measured afterwards.
constexpr std::uintmax_t kScratchCopies = 2;

std::string RoomProblem(const fs::path& folder, std::uintmax_t sheetBytes) {
    const std::uintmax_t needed = kScratchCopies * sheetBytes + sheetBytes / 16;
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (!error && space.available < needed)
        return "Disk full: the workbook needs up to " + std::to_string(needed / 1000000 + 1) +
               " MB in " + folder.string() + " while it is written, " +
               std::to_string(space.available / 1000000) + " MB are free";
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        sheetBytes > limit.rlim_cur)
        return "Disk full: the workbook's files may grow beyond the " +
               std::to_string(limit.rlim_cur) + " bytes a file may have here";
    return {};
}

// The temporary workbook made empty, which tells at once whether the folder
// takes files at all: a read-only or forbidden folder is not a full disk.
std::string CreationProblem(const fs::path& temporary, const fs::path& path) {
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        const int reason = errno;
        return WriteFailureText(reason) + ": cannot create " + path.string();
    }
    std::fclose(file);
    return {};
}

// A written archive whose directory is whole and whose sheet holds at least
// every row and cell; a scratch write that failed unnoticed leaves rows out.
bool WholeArchive(const fs::path& file, std::uintmax_t leastSheetBytes) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (archive == nullptr) return false;
    zip_stat_t sheet;
    zip_stat_init(&sheet);
    const bool whole = zip_stat(archive, "xl/worksheets/sheet1.xml", 0, &sheet) == 0 &&
                       (sheet.valid & ZIP_STAT_SIZE) != 0 && sheet.size >= leastSheetBytes;
    zip_discard(archive);
    return whole;
}

}  // namespace

std::string SheetText(std::string_view text) {
    std::string utf8 = Windows1252ToUtf8(text);
    std::erase_if(utf8, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    return utf8;
}

std::string SheetFitRefusal(const SheetRows& rows, const SheetLayout& layout) {
    // Wide enough that the sums below cannot overflow.
    const long long lastRow = static_cast<long long>(layout.firstRow) - 1 + rows.RowCount();
    const long long lastColumn =
        static_cast<long long>(layout.firstColumn) - 1 + rows.ColumnCount();
    if (layout.firstRow >= 1 && layout.firstColumn >= 1 && lastRow <= kSheetMaxRows &&
        lastColumn <= kSheetMaxColumns)
        return {};
    return "The table does not fit on a worksheet at row " + std::to_string(layout.firstRow) +
           ", column " + std::to_string(layout.firstColumn) +
           ": a worksheet ends at row 1048576 and column XFD.";
}

Outcome WriteNewWorkbook(const fs::path& path, const SheetRows& rows, const SheetLayout& layout) {
    if (std::string refusal = SheetFitRefusal(rows, layout); !refusal.empty())
        return Outcome::Failed(std::move(refusal));
    if (std::string refusal = ReadOnlyRefusal(path); !refusal.empty())
        return Outcome::Failed(std::move(refusal));
    const fs::path temporary = ScratchNameFor(path);
    const std::string folder = path.parent_path().empty() ? "." : path.parent_path().string();
    if (std::string problem = CreationProblem(temporary, path); !problem.empty())
        return Outcome::Failed(std::move(problem));
    const ScratchLock lock(temporary);
    const SheetSize sheetSize = SheetBytes(rows, layout);
    if (std::string problem = RoomProblem(folder, sheetSize.most); !problem.empty()) {
        DeleteFile(temporary);
        return Outcome::Failed(std::move(problem));
    }
    lxw_workbook_options options{};
    // Rows go out as they are written, so memory stays flat for any plan size;
    // the writer's scratch files go beside the result, not into /tmp.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(folder.c_str());
    errno = 0;
    lxw_workbook* book = workbook_new_opt(temporary.c_str(), &options);
    if (book == nullptr) {
        DeleteFile(temporary);
        return Outcome::Failed("Cannot create " + path.string() + ": " + std::strerror(errno));
    }
    errno = 0;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error error =
        sheet == nullptr ? LXW_ERROR_MEMORY_MALLOC_FAILED : WriteBlock(book, sheet, rows, layout);
    const std::string written = error != LXW_NO_ERROR ? Failure("fill the worksheet", error) : "";
    errno = 0;
    error = workbook_close(book);
    if (!written.empty() || error != LXW_NO_ERROR) {
        DeleteFile(temporary);
        return Outcome::Failed(written.empty() ? Failure("write " + path.string(), error)
                                               : written);
    }
    if (!WholeArchive(temporary, sheetSize.least)) {
        DeleteFile(temporary);
        return Outcome::Failed("Disk full (cannot write " + path.string() +
                               ": the written workbook is incomplete)");
    }
    return ReplaceWithScratch(temporary, path);
}

}  // namespace quaymark
