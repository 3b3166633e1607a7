#include "export/delimited_writer.h"

#include "export/export_file.h"

namespace quaymark {

namespace {

// Every value is quoted, so a comma or a line break inside stays in its
// field; a quote inside is doubled (RFC 4180).
void AppendQuoted(std::string& out, std::string_view value) {
    out += '"';
    for (std::size_t quote = value.find('"'); quote != std::string_view::npos;
         quote = value.find('"')) {
        out.append(value.data(), quote + 1);
        out += '"';
        value.remove_prefix(quote + 1);
    }
    out += value;
    out += "\",";
}

// A tab-delimited line has no quoting, so a tab or a line break inside a
// value becomes one blank (a CR LF too) rather than a new field or line.
void AppendTabbed(std::string& out, std::string_view value) {
    for (std::size_t at = value.find_first_of("\t\r\n"); at != std::string_view::npos;
         at = value.find_first_of("\t\r\n")) {
        out.append(value.data(), at);
        out += ' ';
        const bool crLf = value[at] == '\r' && at + 1 < value.size() && value[at + 1] == '\n';
        value.remove_prefix(at + (crLf ? 2 : 1));
    }
    out += value;
    out += '\t';
}

void AppendValue(std::string& out, std::string_view value, Delimiter delimiter) {
    if (delimiter == Delimiter::Comma)
        AppendQuoted(out, value);
    else
        AppendTabbed(out, value);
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
