#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// Texts of plans are bytes of the 8-bit code page Windows-1252.
std::string Windows1252ToUtf8(std::string_view text);
// Characters outside the code page become "?".
std::string Utf8ToWindows1252(std::string_view text);

}  // namespace quaymark
