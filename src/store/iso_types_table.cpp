/*
 * Parses the readable ISO code table into IsoTables line by line, tracking the current section and
 * the codes already seen in each section. Each record is split on "|" and checked for field count,
 * code width and duplicates before it is appended to its section's table. The first problem stops
 * the parse: the result carries the records read so far and an error naming the line.
 */
#include "store/iso_types_table.h"

#include <set>
#include <vector>

namespace quaymark {

namespace {

enum class Section { None, Lengths, Heights, Types };

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t bar = line.find('|');
        fields.push_back(Trim(line.substr(0, bar)));
        if (bar == std::string_view::npos) return fields;
        line.remove_prefix(bar + 1);
    }
}

std::string UpperKey(std::string_view code) {
    std::string key(code);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

}  // namespace

IsoTableParseResult ParseIsoTypesTable(std::string_view text) {
    IsoTableParseResult result;
    Section section = Section::None;
    // One set per Section value, indexed by the enum; the None slot stays unused because a record
    // before any section fails before reaching the insert.
    std::set<std::string> seen[4];
    int lineNumber = 0;

    // Returns the result as it stands, so the tables hold every record accepted before the failing
    // line.
    auto fail = [&](std::string_view what) {
        result.error = "line " + std::to_string(lineNumber) + ": " + std::string(what);
        return result;
    };

    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Every line is counted, including blank and comment lines, so the number in an error
        // matches the line in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;

        if (line.front() == '[') {
            // Section names must match exactly after trimming, so "[Lengths]" is reported as an
            // unknown section.
            if (line == "[lengths]") {
                section = Section::Lengths;
            } else if (line == "[heights]") {
                section = Section::Heights;
            } else if (line == "[types]") {
                section = Section::Types;
            } else {
                return fail("unknown section " + std::string(line));
            }
            continue;
        }

        // "a||b" gives three fields with an empty middle one, and a line without "|" gives a
        // single field, which then fails the field count.
        std::vector<std::string_view> f = SplitFields(line);
        for (std::string_view field : f) {
            if (field.size() > kIsoTypesMaxText) return fail("text longer than 65535 bytes");
        }
        std::size_t wanted = section == Section::Heights ? 4 : 3;
        if (section == Section::None) return fail("record before the first section");
        if (f.size() != wanted) {
            return fail("expected " + std::to_string(wanted) +
                        " fields separated by \"|\", found " + std::to_string(f.size()));
        }
        std::size_t codeSize = section == Section::Types ? 2 : 1;
        if (f[0].size() != codeSize) {
            return fail("the code must be " + std::to_string(codeSize) + " character" +
                        (codeSize == 1 ? "" : "s"));
        }
        // Keys are upper-cased, so "g1" after "G1" is rejected as a duplicate.
        if (!seen[static_cast<int>(section)].insert(UpperKey(f[0])).second) {
            return fail("code " + std::string(f[0]) + " appears twice in this section");
        }

        switch (section) {
            case Section::Lengths:
                result.tables.lengths.push_back({f[0][0], std::string(f[1]), std::string(f[2])});
                break;
            case Section::Heights:
                result.tables.heights.push_back(
                    {f[0][0], std::string(f[1]), std::string(f[2]), std::string(f[3])});
                break;
            case Section::Types:
                if (f[1].size() != 2) return fail("the group code must be 2 characters");
                result.tables.types.push_back(
                    {std::string(f[0]), std::string(f[1]), std::string(f[2])});
                break;
            case Section::None:
                break;
        }
    }
    return result;
}

}  // namespace quaymark
