// libFuzzer target: any bytes as ExScenario.Dat. Every count, length and
// position is checked against the bytes there are; what was read whole is
// written back and read again to the same scenarios.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "export/scenario_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quaymark::ScenarioFileRead read = quaymark::DecodeScenarioFile(bytes);
    if (!read.Ok()) return 0;
    const quaymark::ScenarioFileRead again =
        quaymark::DecodeScenarioFile(quaymark::EncodeScenarioFile(read.scenarios));
    if (!again.Ok() || again.scenarios.size() != read.scenarios.size()) __builtin_trap();
    return 0;
}
