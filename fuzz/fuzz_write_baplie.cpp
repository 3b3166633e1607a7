// libFuzzer target: any bytes read as a BAPLIE plan, written in both grammars
// and read back. The decode of what was written must load every unit, and a
// plan written from its own written copy must come out byte for byte the
// same: what the writer puts out, the reader takes in whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"
#include "writers/baplie_writer.h"

namespace {

using namespace quaymark;

ReadReport Read(CargoStore& store, std::string_view bytes) {
    static const ReferenceData reference;
    static const DateTimeStyle style = FixedDateTimeStyle();
    NoProgress progress;
    ReadTarget target{store, reference, style, progress};
    return DecodeBaplie(bytes, "fuzz.edi", target);
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CargoStore store;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (Read(store, input).outcome != ReadOutcome::Loaded) return 0;
    for (BaplieVersion version : {BaplieVersion::Version31, BaplieVersion::Version22}) {
        const BaplieWriteOptions options{version, size % 2 == 0, size % 3 == 0};
        Read(store, input);
        const WrittenBaplie first = WriteBaplie(store, options);
        const ReadReport report = Read(store, first.bytes);
        Check(report.outcome == ReadOutcome::Loaded);
        Check(store.ContainerCount() == first.units);
        Check(report.unrecognisedCount == 0);
        const WrittenBaplie second = WriteBaplie(store, options);
        Read(store, second.bytes);
        const WrittenBaplie third = WriteBaplie(store, options);
        Check(second.bytes == third.bytes);
    }
    return 0;
}
