#pragma once

#include <string>
#include <string_view>

#include "store/iso_types_file.h"

namespace quaymark {

struct IsoTableParseResult {
    IsoTables tables;
    // Empty when the whole table was read; else what is wrong and on which line.
    std::string error;
};

// Reads the readable ISO code table (resources/iso_types.txt): sections
// "[lengths]", "[heights]" and "[types]", one record a line with fields
// separated by "|" and trimmed of blanks, "#" starting a comment line.
//   lengths: code | length mm | length feet
//   heights: code | height mm | height feet | width mm
//   types:   type code | group code | description
// Codes are 1 character (lengths, heights) or 2 (types, groups); a code may
// appear once per section, letters compared without regard to case.
IsoTableParseResult ParseIsoTypesTable(std::string_view text);

}  // namespace quaymark
