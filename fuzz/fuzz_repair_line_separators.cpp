// libFuzzer target: any bytes through the line-separator repair. The result
// holds no control byte, and every input byte is either kept, turned into the
// terminator or counted as removed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/progress.h"
#include "readers/line_separator_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quaymark::NoProgress progress;
    const bool separatorMode = quaymark::LacksSegmentTerminator(bytes);
    const quaymark::RepairedBytes repaired =
        quaymark::RemoveLineSeparators(bytes, separatorMode, progress);
    if (repaired.bytes.size() + static_cast<std::size_t>(repaired.removed) != size) std::abort();
    for (const char c : repaired.bytes)
        if (static_cast<unsigned char>(c) < 32) std::abort();
    return 0;
}
