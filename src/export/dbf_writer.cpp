/*
 * Writes an export table as a dBase file into an ExportFile buffer. AppendHeader lays down the
 * table header and one descriptor per field from ExportFields, then each row becomes a fixed-width
 * record, and Commit writes the file out. Progress is scaled to rows + 1 and cleared at the end.
 * The line count is set only when Commit reports no failure.
 */
#include "export/dbf_writer.h"

#include <cstdint>

#include "export/export_fields.h"
#include "export/export_file.h"
#include "platform/progress.h"

namespace quaymark {

namespace {

// The language driver byte (offset 29): the texts are Windows-1252, and a
// reader told nothing takes them for its own code page. 0x03 is the xBase
// code page mark of Windows ANSI (1252), the one LibreOffice reads; ESRI's
// 0x57 for ANSI it does not know.
constexpr char kWindows1252Driver = 0x03;

// Little-endian: 300 is written as 0x2C, 0x01.
void Put16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Width 4 turns "ABCDEF" into "ABCD" and "AB" into "AB" plus two blanks. The cut falls at a byte,
// not a character.
void AppendFixed(std::string& out, std::string_view text, std::size_t width) {
    if (text.size() >= width) {
        out.append(text.data(), width);
    } else {
        out += text;
        out.append(width - text.size(), ' ');
    }
}

void AppendHeader(std::string& out, const ExportTable& table, DbfDate date) {
    // Starts at 1 for the blank that opens each record.
    int recordLength = 1;
    for (int field : table.fields) recordLength += ExportFields()[field].width;
    const int fieldCount = static_cast<int>(table.fields.size());
    // Bytes 0 to 3 hold the table mark, then the date as years since 1900, month and day.
    out += '\x03';
    out += static_cast<char>(date.year - 1900);
    out += static_cast<char>(date.month);
    out += static_cast<char>(date.day);
    Put32(out, static_cast<std::uint32_t>(table.containers.size()));
    // Header length is 32 bytes of table header, 32 per field and the closing CR, so two fields
    // give 97.
    Put16(out, 32 * fieldCount + 33);
    Put16(out, recordLength);
    // Bytes 12 to 28 are zero, the driver sits at 29, and bytes 30 and 31 are zero, making 32 in
    // all.
    out.append(17, '\0');
    out += kWindows1252Driver;
    out.append(2, '\0');
    for (int field : table.fields) {
        const ExportField& exportField = ExportFields()[field];
        std::string name(exportField.dbfName);
        // Names are padded with zero bytes to 11, or cut when longer.
        name.resize(11, '\0');
        out += name;
        out += exportField.dbfType;
        out.append(4, '\0');
        out += static_cast<char>(exportField.width);
        out.append(15, '\0');
    }
    out += '\r';
}

}  // namespace

ExportResult WriteDbf(const ExportTable& table, const std::filesystem::path& path, DbfDate date,
                      Progress& progress) {
    ExportFile file(path);
    std::string& out = file.Buffer();
    AppendHeader(out, table, date);
    const int rows = static_cast<int>(table.containers.size());
    const int columns = static_cast<int>(table.fields.size());
    progress.ProgressScale(rows + 1);
    for (int row = 0; row < rows; ++row) {
        out += ' ';
        for (int column = 0; column < columns; ++column) {
            const ExportField& field = ExportFields()[table.fields[column]];
            const std::string_view text = table.Cell(row, column);
            if (field.dbfType == 'L')
                out += text == "Full" ? 'Y' : 'N';
            else
                AppendFixed(out, text, static_cast<std::size_t>(field.width));
        }
        // Progress is reported after rows 1, 101, 201 and so on.
        if ((row + 1) % 100 == 1) progress.ProgressTo(row + 1);
        file.FlushIfFull();
    }
    ExportResult result;
    result.path = path.string();
    result.failure = file.Commit();
    if (result.Ok()) result.lines = rows;
    progress.ProgressClear();
    return result;
}

}  // namespace quaymark
