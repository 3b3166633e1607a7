// libFuzzer target: any bytes as a BAPLIE file whose discharge port ANR is
// mapped to BNANR, and back. A value that is not ANR as a whole is never
// touched, so mapping the result back gives the input again whenever the
// input held no BNANR of its own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "readers/field_remap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quaymark::RemappableField& discharge = quaymark::RemappableFields()[0];
    const quaymark::RemappedBytes there =
        quaymark::RemapSegments(bytes, discharge, {{"ANR", "BNANR"}});
    if (there.bytes.size() != size + 2 * static_cast<std::size_t>(there.replaced)) std::abort();
    if (bytes.find("BNANR") != std::string_view::npos) return 0;
    const quaymark::RemappedBytes back =
        quaymark::RemapSegments(there.bytes, discharge, {{"BNANR", "ANR"}});
    if (back.bytes != bytes || back.replaced != there.replaced) std::abort();
    return 0;
}
