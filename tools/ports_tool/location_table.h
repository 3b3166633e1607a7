#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "locode_rows.h"
#include "store/reference_data.h"

namespace quaymark::tools {

// Every code of the rows once, sorted, named by its most trusted row (see
// StatusRank; rows to be removed or rejected name a code only when no other
// row does). The name is the row's own when Windows-1252 holds every
// character of it, else its name without diacritics.
std::vector<PortEntry> LocationTable(const std::vector<UnLocodeRow>& rows);

// The readable table: a header of "#" lines (sourceNote names the code
// list's edition and origin) and one CODE=Name line per location, in UTF-8.
std::string LocationTableText(const std::vector<PortEntry>& locations, std::string_view sourceNote);

}  // namespace quaymark::tools
