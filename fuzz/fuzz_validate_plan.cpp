// libFuzzer target: any bytes as a BAPLIE file, decoded and then validated.
// The validation must end with findings that point into the file and never
// crash, whatever the reader made of the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"
#include "validation/plan_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quaymark::CargoStore store;
    static const quaymark::ReferenceData reference;
    static const quaymark::DateTimeStyle style = quaymark::FixedDateTimeStyle();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quaymark::NoProgress progress;
    quaymark::ReadTarget target{store, reference, style, progress};
    const quaymark::ReadReport report = quaymark::DecodeBaplie(bytes, "fuzz.edi", target);
    // A reader that refused the service characters counted no segment; the
    // validator still reads the bytes, so a segment never lies past them.
    const std::size_t segments =
        report.segmentCount > 0 ? static_cast<std::size_t>(report.segmentCount) : size;
    for (const quaymark::Finding& finding : quaymark::ValidatePlan(bytes, store, reference)) {
        // A finding beyond the file's segments or lines points nowhere.
        if (finding.segment < 0 || static_cast<std::size_t>(finding.segment) > segments ||
            finding.line < 1 || static_cast<std::size_t>(finding.line) > size + 1)
            std::abort();
    }
    return 0;
}
