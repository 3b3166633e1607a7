#pragma once

#include <string_view>

namespace quaymark {

// The Description lines that say where a unit's Weight came from. The reader
// writes them; whoever writes the plan out again reads them back, so a
// verified gross mass stays verified and a declared one never becomes one.
inline constexpr std::string_view kVerifiedWeightLine = "Weight : verified gross mass (VGM)";
inline constexpr std::string_view kDeclaredWeightLine =
    "Weight : declared gross mass, not verified (AET)";

}  // namespace quaymark
