#pragma once

#include <string_view>

#include "readers/read_report.h"

namespace quaymark {

// A LoadStar RKEM line of the short format is at most this long; a longer
// line is the long format, which is not read.
inline constexpr std::size_t kRkemShortLineLength = 52;

// Reads a LoadStar RKEM list (short format: one container per line in fixed
// columns) into target.store; path is the name its messages give. The
// header lines name the vessel code of the last line. Containers are not
// finished: the list gives no "?" port and no dry reefer.
ReadReport ReadRkemFile(std::string_view bytes, std::string_view path, ReadTarget& target);

}  // namespace quaymark
