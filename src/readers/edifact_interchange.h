#pragma once

#include <string_view>

namespace quaymark {

// True when one of the first two segments is UNB: the BAPLIE reader refuses
// anything else, and the open-a-plan sequence does so before it lets go of
// the loaded plan.
bool IsEdifactInterchange(std::string_view bytes);

}  // namespace quaymark
