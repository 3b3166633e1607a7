#include "export/xlsx_writer.h"

#include <sys/resource.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_helpers.h"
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
// escaped; the bytes 0x80 to 0x9F of the code page take three bytes of UTF-8,
// the others above 0x7F two.
std::uintmax_t XmlTextBytes(std::string_view text) {
    std::uintmax_t bytes = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '&')
            bytes += 5;
        else if (byte == '<' || byte == '>')
            bytes += 4;
        else
            bytes += byte < 0x80 ? 1 : (byte < 0xA0 ? 3 : 2);
    }
    return bytes;
}

std::uintmax_t DecimalDigits(std::uintmax_t value) {
    std::uintmax_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

// Bytes the sheet's XML takes at most: each cell as an inline string
// <c r="AB12" s="1" t="inlineStr"><is><t xml:space="preserve">...</t></is></c>
// and each row as <row r="12" spans="1:45">...</row>, with the sheet's own
// head and tail.
std::uintmax_t SheetBytes(const SheetRows& rows, const SheetLayout& layout) {
    constexpr std::uintmax_t kCellMarkup = 80;
    constexpr std::uintmax_t kRowMarkup = 48;
    constexpr std::uintmax_t kSheetMarkup = 4096;
    const auto lastRow =
        static_cast<std::uintmax_t>(layout.firstRow) + static_cast<std::uintmax_t>(rows.RowCount());
    // Reference and row number at their longest: three letters and the digits.
    const std::uintmax_t rowDigits = DecimalDigits(lastRow);
    std::uintmax_t bytes = kSheetMarkup;
    for (const std::string& title : layout.titleLines)
        bytes += kRowMarkup + 2 * rowDigits + kCellMarkup + XmlTextBytes(title);
    for (int row = 0; row < rows.RowCount(); ++row) {
        bytes += kRowMarkup + rowDigits;
        for (int column = 0; column < rows.ColumnCount(); ++column) {
            const std::string_view cell = rows.Cell(row, column);
            if (!cell.empty() || (row == 0 && layout.basicFormatting))
                bytes += kCellMarkup + rowDigits + XmlTextBytes(cell);
        }
    }
    return bytes;
}

// The writer's scratch files: the rows as they are written, then the whole
// sheet assembled beside them before it goes into the archive. It does not
// report a failed write of either, so the room for them is made sure of
// first; the archive's own writes are checked by the writer.
constexpr std::uintmax_t kScratchCopies = 2;

std::string RoomProblem(const fs::path& folder, std::uintmax_t sheetBytes) {
    const std::uintmax_t needed = kScratchCopies * sheetBytes;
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

// A written archive whose directory is whole; a write that failed unnoticed
// leaves one that is not.
bool WholeArchive(const fs::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (archive == nullptr) return false;
    zip_discard(archive);
    return true;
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

std::string WriteNewWorkbook(const fs::path& path, const SheetRows& rows,
                             const SheetLayout& layout) {
    if (layout.firstRow < 1 || layout.firstColumn < 1 ||
        layout.firstRow - 1 + rows.RowCount() > kSheetMaxRows ||
        layout.firstColumn - 1 + rows.ColumnCount() > kSheetMaxColumns)
        return "The table does not fit on a worksheet at row " + std::to_string(layout.firstRow) +
               ", column " + std::to_string(layout.firstColumn) + ".";
    const fs::path temporary = TemporaryNameFor(path);
    const std::string folder = path.parent_path().empty() ? "." : path.parent_path().string();
    if (std::string problem = CreationProblem(temporary, path); !problem.empty()) return problem;
    if (std::string problem = RoomProblem(folder, SheetBytes(rows, layout)); !problem.empty()) {
        DeleteFile(temporary);
        return problem;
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
        return "Cannot create " + path.string() + ": " + std::strerror(errno);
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
        return written.empty() ? Failure("write " + path.string(), error) : written;
    }
    if (!WholeArchive(temporary)) {
        DeleteFile(temporary);
        return "Cannot write " + path.string() + ": the written workbook is incomplete";
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        DeleteFile(temporary);
        return "Cannot replace " + path.string() + ": " + renameError.message();
    }
    return {};
}

}  // namespace quaymark
