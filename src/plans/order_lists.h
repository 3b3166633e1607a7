#pragma once

#include <string_view>

namespace quaymark {

// Order lists turn a two-character row or tier code into a drawing column or
// line: the place of the code in the list (CodeIndex). Rows run with the even
// side on the left, outermost first; tiers from the top of the drawing down.
inline constexpr std::string_view kRowOrder = "18161412100806040200010305070911131517";
inline constexpr std::string_view kDeckTierOrder = "969492908886848280";
inline constexpr std::string_view kHoldTierOrder = "181614121008060402";
inline constexpr std::string_view kFullTierOrder = "969492908886848280181614121008060402";
inline constexpr std::string_view kOddRowOrder = "010305070911131517";
inline constexpr std::string_view kUpperDeckTierOrder = "9694929088868482";

// Codes are compared as text: "80" and up is on deck, "78" and down in hold.
inline bool IsDeckTier(std::string_view tier) { return tier > "79"; }
inline bool IsHoldTier(std::string_view tier) { return tier < "79"; }

// The code at a 1-based place of an order list.
inline std::string_view CodeAt(std::string_view list, int place) {
    return list.substr(static_cast<std::size_t>(place - 1) * 2, 2);
}
inline int CodeCount(std::string_view list) { return static_cast<int>(list.size() / 2); }

}  // namespace quaymark
