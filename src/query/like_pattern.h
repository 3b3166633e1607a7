#pragma once

#include <string_view>

namespace quaymark {

// True when text matches pattern as the query's "Like" reads it, comparing
// bytes (so letters by case): "*" any run of characters, "?" any one
// character, "#" any digit, "[a-z]" any character of the list or range,
// "[!a-z]" any character not in it. Inside brackets "-" at either end and
// "*", "?", "#" stand for themselves; a "[" without its "]" is a plain
// character.
bool LikeMatches(std::string_view text, std::string_view pattern);

}  // namespace quaymark
