#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/progress.h"

namespace quaymark {

// How much of a file is looked at for a segment terminator before the
// repair decides that line breaks stand in for it.
inline constexpr std::size_t kSeparatorProbeBytes = 200;

// True when the first bytes hold no "'": the file's segments are separated
// by line breaks, and the repair puts "'" in place of each line break.
bool LacksSegmentTerminator(std::string_view bytes);

struct RepairedBytes {
    std::string bytes;
    // Control bytes dropped; a line break turned into "'" is not counted.
    std::int64_t removed = 0;
};

// The bytes without their control characters (codes below 32). In separator
// mode each line break (CR LF, LF or CR) becomes one "'" instead. progress is
// scaled to the byte count.
RepairedBytes RemoveLineSeparators(std::string_view bytes, bool separatorMode, Progress& progress);

}  // namespace quaymark
