/*
 * Turns the text of one per-country UN/LOCODE CSV file into rows and ranks how far a row's status
 * can be trusted. ReadUnLocodeRows walks the text line by line, skips the first non-empty line as
 * the header and splits each line with SplitCsvLine. A row whose name field starts with a quote is
 * read in the shifted layout, its name rebuilt by two JoinSplitName calls; any other row is read
 * by the header's columns. The statistics are added to, never reset, so one object can gather
 * counts over many files.
 */
#include "locode_rows.h"

#include <algorithm>
#include <optional>

namespace quaymark::tools {

namespace {

// Fields of one CSV line: quoted fields may hold commas and doubled quotes.
std::vector<std::string> SplitCsvLine(std::string_view line) {
    // Starts with one empty field, so a line without commas gives one field and a trailing comma
    // gives a final empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                // Consumes the second quote of a doubled pair so it is not taken as the closing
                // quote.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Commas are stripped too, so a joined piece that begins or ends with one loses it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.remove_suffix(1);
    return text;
}

// A name that the generator split at its comma: the first piece starts with
// a quote and the last one ends with one ("Den Hoorn| Texel"). Joins the
// pieces from fields[at] on and moves at past them.
std::optional<std::string> JoinSplitName(const std::vector<std::string>& fields, std::size_t& at) {
    // Nothing is consumed unless fields[at] opens with a quote.
    if (at >= fields.size() || fields[at].empty() || fields[at].front() != '"') return std::nullopt;
    std::string joined = fields[at++];
    // A lone quote field is only an opening quote, hence the size check; e.g. fields "\"Den Hoorn"
    // and " Texel\"" join to "\"Den Hoorn, Texel\"".
    while (joined.size() < 2 || joined.back() != '"') {
        if (at >= fields.size()) return std::nullopt;
        joined += ',' + fields[at++];
    }
    // Drops the two enclosing quotes before trimming.
    return std::string(Trim(std::string_view(joined).substr(1, joined.size() - 2)));
}

// Function codes are exactly eight characters of digits, '-' or 'B', e.g. "1-3-----".
bool LooksLikeFunction(std::string_view text) {
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
               return c == '-' || c == 'B' || (c >= '0' && c <= '9');
           });
}

}  // namespace

std::vector<UnLocodeRow> ReadUnLocodeRows(std::string_view csv, UnLocodeStatistics& statistics) {
    std::vector<UnLocodeRow> rows;
    bool header = true;
    std::size_t pos = 0;
    while (pos < csv.size()) {
        std::size_t end = csv.find('\n', pos);
        if (end == std::string_view::npos) end = csv.size();
        std::string_view line = csv.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        ++statistics.rows;

        std::vector<std::string> f = SplitCsvLine(line);
        UnLocodeRow row;
        if (f.size() < 7) {
            ++statistics.unreadableRows;
            continue;
        }
        row.country = f[0];
        row.location = f[1];
        if (!f[2].empty() && f[2].front() == '"') {
            ++statistics.splitNameRows;
            std::size_t at = 2;
            std::optional<std::string> name = JoinSplitName(f, at);
            std::optional<std::string> plain = JoinSplitName(f, at);
            // What follows: subdivision, function, coordinates; no status.
            if (!name || !plain || at + 1 >= f.size() || !LooksLikeFunction(f[at + 1])) {
                ++statistics.unreadableRows;
                continue;
            }
            row.name = *name;
            row.nameWithoutDiacritics = *plain;
            row.function = f[at + 1];
        } else {
            row.name = f[2];
            row.nameWithoutDiacritics = f[3];
            row.status = f[5];
            row.function = f[6];
            if (!LooksLikeFunction(row.function)) {
                ++statistics.unreadableRows;
                continue;
            }
        }
        // Checked after both layouts so either kind of row needs a two-letter country and a
        // three-letter location.
        if (row.country.size() != 2 || row.location.size() != 3) {
            ++statistics.unreadableRows;
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lower is more trusted, from approved codes at 0 to RQ and UR at 4; any unlisted status, empty
// included, ranks 3.
int StatusRank(std::string_view status) {
    static constexpr std::string_view kApproved[] = {"AA", "AC", "AF", "AI", "AM", "AQ", "AS"};
    if (std::find(std::begin(kApproved), std::end(kApproved), status) != std::end(kApproved)) {
        return 0;
    }
    if (status == "RL") return 1;
    if (status == "RN") return 2;
    if (status == "RQ" || status == "UR") return 4;
    // Negative so callers can set rows to be removed or rejected apart instead of sorting them as
    // best.
    if (status == "XX" || status == "RR") return -1;
    return 3;  // QQ and the rows that lost their status
}

}  // namespace quaymark::tools
