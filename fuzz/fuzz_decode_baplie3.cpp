// libFuzzer target: any bytes as the detail of a 3.x message. A fixed D.13B
// header in front brings the fuzzer's bytes to the 3.x segment handlers; the
// decode must end and never crash or run away.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quaymark::CargoStore store;
    static const quaymark::ReferenceData reference;
    static const quaymark::DateTimeStyle style = quaymark::FixedDateTimeStyle();
    static const std::string header =
        "UNB+UNOA:2+S+R+240603:1415+1'UNH+1+BAPLIE:D:13B:UN:SMDG31'BGM+658+D1+9++38'UNS+D'";
    std::string bytes = header;
    bytes.append(reinterpret_cast<const char*>(data), size);
    quaymark::NoProgress progress;
    quaymark::ReadTarget target{store, reference, style, progress};
    quaymark::DecodeBaplie(bytes, "fuzz.edi", target);
    return 0;
}
