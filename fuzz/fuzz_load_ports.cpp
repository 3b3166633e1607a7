// libFuzzer target: any bytes as ISOPorts.dat. Beyond not crashing, every
// port that was loaded must be found again by its code.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/reference_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quaymark::ReferenceData reference;
    reference.LoadPortsFromBytes(bytes);

    if (reference.PortCount() > quaymark::ReferenceData::kMaxPorts) __builtin_trap();
    for (int i = 1; i <= reference.PortCount(); ++i) {
        const std::string code = reference.Port(i).code;
        int found = reference.FindPort(code);
        if (code.empty() ? found != 0 : reference.Port(found).code != code) __builtin_trap();
    }
    reference.FindPort(bytes.substr(0, 5));
    if (reference.Port(0).name.size() > 5) __builtin_trap();
    return 0;
}
