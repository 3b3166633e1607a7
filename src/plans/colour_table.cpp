/*
 * Holds the 41-entry colour table. It parses the built-in defaults and reads and writes each entry
 * in section Colors of the settings as a pattern digit followed by a hexadecimal colour. It also
 * picks the entry that draws a given colour index. Loading starts from the defaults and stops at
 * the first missing key, so entries after a gap keep their default values.
 */
#include "plans/colour_table.h"

#include <algorithm>
#include <cstdio>

#include "platform/settings.h"

namespace quaymark {

namespace {

// Pairs of hexadecimal colour and pattern for entries 0..39: 0..12 solid,
// 13..21 upward diagonals, 22..30 downward diagonals, 31..39 cross.
constexpr std::string_view kDefaultColours =
    "0BEBE,0,FDFD00,0,FDBE1E,0,7EFDFD,0,0BEFF,0,7EFD7E,0,FD00,0,BE00,0,FDBEFD,0,FD5EFD,0,"
    "FD00BE,0,7EFD,0,3E3EFD,0,FDFD5E,4,FD0000,4,FDFD,4,FD5E,4,7EBE00,4,FDBEFD,4,FD00BE,4,"
    "7EFD,4,FD,4,FDFD5E,5,FD0000,5,3EFDFD,5,FD7E,5,3EBE00,5,FD7EFD,5,FD00BE,5,7EFD,5,FD,5,"
    "FDFD5E,6,FD1E1E,6,FDFD,6,3EFD7E,6,3EBE00,6,FDBEFD,6,FD00FD,6,7EFD,6,FD,6";

constexpr int kStoredValueSize = 10;  // at most nine characters

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The hexadecimal number at the start of text; 0 when there is none.
BgrColor LeadingHex(std::string_view text) {
    BgrColor value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) break;
        // Reading stops at the first character that is not a hex digit, so "1E,5" yields 0x1E, and
        // text that does not start with a hex digit yields 0.
        value = (value << 4) | static_cast<BgrColor>(digit);
    }
    return value & 0xFFFFFF;
}

FillStyle PatternOf(int code) {
    // Any code outside 0..7, including the -1 that HexDigit gives for a non-hex character, falls
    // back to Solid.
    return code >= 0 && code <= 7 ? static_cast<FillStyle>(code) : FillStyle::Solid;
}

// A key is the entry number followed by this suffix, so entry 12 reads key "12Patern".
std::string KeyOf(int entry) { return std::to_string(entry) + "Patern"; }

}  // namespace

ColourTable DefaultColourTable() {
    ColourTable table{};
    std::string_view rest = kDefaultColours;
    for (int i = 0; i < kColourCount; ++i) {
        const std::size_t comma = rest.find(',');
        const std::string_view colour = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
        const std::size_t next = rest.find(',');
        const std::string_view pattern = rest.substr(0, next);
        // The last pattern has no comma after it, so next is npos; the rest is then emptied
        // instead of being cut past the end.
        rest.remove_prefix(next == std::string_view::npos ? rest.size() : next + 1);
        // Only the pattern's first character counts, read as a hex digit. An empty pattern reads
        // as 0.
        table[i] = {LeadingHex(colour), PatternOf(HexDigit(pattern.empty() ? '0' : pattern[0]))};
    }
    // Entry 40 is not in the defaults string; it is set to white solid here.
    table[kNoColour] = {kWhite, FillStyle::Solid};
    return table;
}

std::string StoredColourValue(const ColourEntry& entry) {
    char hex[8];
    // %X writes uppercase hex with no leading zeros, and the pattern number goes first in decimal.
    // Pattern 5 with colour 0x1E is stored as "51E".
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(entry.colour & 0xFFFFFF));
    return std::to_string(static_cast<int>(entry.pattern)) + hex;
}

ColourEntry ParseStoredColour(std::string_view value) {
    // "00" is handled first because the general path below would read it as pattern 0 with colour
    // 0.
    if (value == "00") return {kWhite, FillStyle::Solid};
    if (value.empty()) return {};
    // A non-digit first character reads as pattern 0. In every case the colour is read from the
    // second character on.
    const int code = value[0] >= '0' && value[0] <= '9' ? value[0] - '0' : 0;
    return {LeadingHex(value.substr(1)), PatternOf(code)};
}

ColourTable LoadColourTable(Settings& settings) {
    ColourTable table = DefaultColourTable();
    settings.Edit([&table](SettingsEditor& editor) {
        for (int i = 0; i < kColourCount; ++i) {
            // Each value is read with the kStoredValueSize limit. An empty result, which the empty
            // default gives for a missing key, ends the loop.
            const std::string value = editor.Read("Colors", KeyOf(i), "", kStoredValueSize);
            if (value.empty()) break;
            table[i] = ParseStoredColour(value);
        }
    });
    return table;
}

SettingsSave SaveColourTable(Settings& settings, const ColourTable& table) {
    return settings.Edit([&table](SettingsEditor& editor) {
        for (int i = 0; i < kColourCount; ++i)
            editor.Write("Colors", KeyOf(i), StoredColourValue(table[i]));
    });
}

const ColourEntry& DrawingColour(const ColourTable& table, int colourIndex) {
    // Negative indices and every rank from 40 up map to entry 40, the white no-colour entry.
    return table[colourIndex < 0 ? kNoColour : std::min(colourIndex, kNoColour)];
}

}  // namespace quaymark
