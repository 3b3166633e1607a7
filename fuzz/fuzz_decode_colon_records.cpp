// libFuzzer target: any bytes as a colon-record file. The decode must end
// (with containers or with the program's message) and never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "readers/colon_record_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quaymark::CargoStore store;
    static const quaymark::ReferenceData reference;
    static const quaymark::DateTimeStyle style = quaymark::FixedDateTimeStyle();
    quaymark::NoProgress progress;
    quaymark::ReadTarget target{store, reference, style, progress};
    quaymark::DecodeChina(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt",
                          target);
    return 0;
}
