#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/surface.h"

namespace quaymark {

class Settings;
struct SettingsSave;

// One colour of the table: a colour and the pattern it is drawn with.
struct ColourEntry {
    BgrColor colour = kWhite;
    FillStyle pattern = FillStyle::Solid;

    bool operator==(const ColourEntry&) const = default;
};

// Entries 0..39 colour the value ranks 0..39 of a criterion; entry 40 is
// white and stands for no colour (an empty value or a rank past the table).
inline constexpr int kColourCount = 40;
inline constexpr int kNoColour = 40;
using ColourTable = std::array<ColourEntry, kColourCount + 1>;

ColourTable DefaultColourTable();

// The stored form of an entry in section Colors: the pattern digit followed
// by the colour in hexadecimal without leading zeros ("0BEBE", "6FD").
std::string StoredColourValue(const ColourEntry& entry);
// "00" is white; anything else reads as far as it is a digit followed by
// hexadecimal digits.
ColourEntry ParseStoredColour(std::string_view value);

// The defaults, overridden by keys 0Patern.. of section Colors up to the
// first missing one.
ColourTable LoadColourTable(Settings& settings);
SettingsSave SaveColourTable(Settings& settings, const ColourTable& table);

// The entry that draws a colour index: -1 and ranks past the table give the
// no-colour entry.
const ColourEntry& DrawingColour(const ColourTable& table, int colourIndex);

}  // namespace quaymark
