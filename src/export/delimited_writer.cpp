#include "export/delimited_writer.h"

#include "export/export_file.h"

namespace quaymark {

namespace {

void AppendValue(std::string& out, std::string_view value, Delimiter delimiter) {
    if (delimiter == Delimiter::Comma) {
        out += '"';
        out += value;
        out += "\",";
    } else {
        out += value;
        out += '\t';
    }
}

}  // namespace

ExportResult WriteDelimited(const ExportTable& table, Delimiter delimiter,
                            const std::filesystem::path& path) {
    ExportFile file(path);
    std::string& out = file.Buffer();
    for (std::string_view caption : table.Captions()) AppendValue(out, caption, delimiter);
    out += "\r\n";
    const int rows = static_cast<int>(table.containers.size());
    const int columns = static_cast<int>(table.fields.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            AppendValue(out, table.Cell(row, column), delimiter);
        out += "\r\n";
        file.FlushIfFull();
    }
    ExportResult result;
    result.path = path.string();
    result.failure = file.Commit();
    if (result.Ok()) result.lines = rows;
    return result;
}

}  // namespace quaymark
