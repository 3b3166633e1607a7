/*
 * Renders computed statistics tables as aligned text, CSV or JSON. FormatStatisticsTables picks
 * the writer by exact format name, and any name other than csv or json falls back to text. The
 * text writer passes every string through ForTerminal. The CSV and JSON writers use the shared
 * field writers AppendCsvField and AppendJsonString instead. Only JSON carries the kind, and CSV
 * leaves out the title.
 */
#include "cli/statistics_output.h"

#include <algorithm>
#include <vector>

#include "cli/terminal_text.h"
#include "export/text_fields.h"

namespace quaymark {

namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so "é", two bytes, counts as
// one column. Wide and combining characters get no special width.
std::size_t DisplayWidth(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string TextTables(const StatisticsTables& tables) {
    std::string out = ForTerminal(tables.title) + "\n";
    for (const NamedTable& table : tables.tables) {
        const Grid& grid = table.grid;
        out += "\n" + ForTerminal(table.name) + "\n";
        // The first pass gives each column the width of its widest cell, measured after terminal
        // cleanup just as the cells are printed.
        std::vector<std::size_t> widths(static_cast<std::size_t>(grid.Cols()), 0);
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                widths[static_cast<std::size_t>(col)] =
                    std::max(widths[static_cast<std::size_t>(col)],
                             DisplayWidth(ForTerminal(grid.TextView(row, col))));
        for (int row = 0; row < grid.Rows(); ++row) {
            std::string line;
            for (int col = 0; col < grid.Cols(); ++col) {
                const std::string cell = ForTerminal(grid.TextView(row, col));
                // pad cannot go below zero because widths holds the maximum of this same measure.
                // For example, a width of 5 and the cell "ab" give a pad of 3.
                const std::size_t pad = widths[static_cast<std::size_t>(col)] - DisplayWidth(cell);
                // Labels to the left, numbers to the right.
                line += col == 0 ? cell + std::string(pad, ' ') : std::string(pad, ' ') + cell;
                if (col + 1 < grid.Cols()) line += "  ";
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
    }
    // The blank line before the figures is written only when there are figures.
    if (!tables.facts.empty()) out += "\n";
    for (const auto& [name, value] : tables.facts)
        out += ForTerminal(name) + ": " + ForTerminal(value) + "\n";
    return out;
}

// One CSV field, as the dumps write theirs.
std::string CsvCell(std::string_view text) {
    std::string cell;
    AppendCsvField(cell, text);
    return cell;
}

std::string CsvTables(const StatisticsTables& tables) {
    std::string out;
    for (const NamedTable& table : tables.tables) {
        // Each table after the first is preceded by a blank line. Then comes the name line and one
        // comma-joined line per row.
        if (!out.empty()) out += "\n";
        out += CsvCell(table.name) + "\n";
        for (int row = 0; row < table.grid.Rows(); ++row) {
            for (int col = 0; col < table.grid.Cols(); ++col) {
                if (col > 0) out += ",";
                out += CsvCell(table.grid.TextView(row, col));
            }
            out += "\n";
        }
    }
    if (!tables.facts.empty()) out += "\n";
    for (const auto& [name, value] : tables.facts)
        out += CsvCell(name) + "," + CsvCell(value) + "\n";
    return out;
}

std::string JsonTables(const StatisticsTables& tables, const std::string& kind) {
    std::string out = "{\"kind\": ";
    AppendJsonString(out, kind);
    out += ", \"title\": ";
    AppendJsonString(out, tables.title);
    out += ", \"tables\": [";
    for (std::size_t t = 0; t < tables.tables.size(); ++t) {
        const NamedTable& table = tables.tables[t];
        // Separators go before every element but the first, here and in the rows and figures, so
        // no trailing comma is written.
        out += t ? ", {\"name\": " : "{\"name\": ";
        AppendJsonString(out, table.name);
        out += ", \"rows\": [";
        for (int row = 0; row < table.grid.Rows(); ++row) {
            out += row ? ", [" : "[";
            for (int col = 0; col < table.grid.Cols(); ++col) {
                if (col) out += ", ";
                AppendJsonString(out, table.grid.TextView(row, col));
            }
            out += "]";
        }
        out += "]}";
    }
    out += "], \"figures\": {";
    // Figures become one object keyed by name, in the order the facts were computed.
    for (std::size_t f = 0; f < tables.facts.size(); ++f) {
        if (f) out += ", ";
        AppendJsonString(out, tables.facts[f].first);
        out += ": ";
        AppendJsonString(out, tables.facts[f].second);
    }
    out += "}}\n";
    return out;
}

}  // namespace

std::string FormatStatisticsTables(const StatisticsTables& tables, const std::string& kind,
                                   const std::string& format) {
    if (format == "csv") return CsvTables(tables);
    if (format == "json") return JsonTables(tables, kind);
    return TextTables(tables);
}

}  // namespace quaymark
