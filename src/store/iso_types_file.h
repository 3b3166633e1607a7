#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/outcome.h"
#include "store/reference_data.h"

namespace quaymark {

// The three ISO code tables as "ISOTypes.Dat" stores them.
struct IsoTables {
    std::vector<IsoLengthEntry> lengths;
    std::vector<IsoHeightEntry> heights;
    std::vector<IsoTypeEntry> types;
};

// Size of the fixed header: magic, 14 unused bytes, six 32-bit numbers.
inline constexpr std::size_t kIsoTypesHeaderSize = 43;
// Longest text a record can hold (its length is a 16-bit number).
inline constexpr std::size_t kIsoTypesMaxText = 0xFFFF;

// Orders the type table by type code, letters compared without regard to
// case, as the look-up by halving needs it. Stable; does nothing to a sorted table.
void SortIsoTypes(std::vector<IsoTypeEntry>& types);
// Negative, zero or positive as a sorts before, with or after b in that order.
int CompareTypeCodes(std::string_view a, std::string_view b);

// The "MDBv1" file of the tables: header, then the length, height and type
// records one after another. Type and group codes are cut or blank-padded to
// 2 bytes and texts cut to kIsoTypesMaxText; the readable-table parser refuses
// anything that would need this, so the tool never loses data.
std::string WriteIsoTypesFile(const IsoTables& tables);

// The tables of an "MDBv1" file, or why not: the file is not one, or a
// count, position or text length points outside it. Never allocates more than
// the file's size can justify.
Result<IsoTables> ReadIsoTypesFile(std::string_view bytes);

}  // namespace quaymark
