#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// Program text as a terminal shows it: UTF-8, LF line ends, and every other
// control character written as an escape ("\x1B"), so that bytes from a file
// can never drive the terminal.
std::string ForTerminal(std::string_view text);

}  // namespace quaymark
