// libFuzzer target: any bytes as the detail of a 3.x message. A fixed D.13B
// header in front brings the fuzzer's bytes to the 3.x segment handlers;
// bytes that begin with "UNA" are read as a whole interchange instead, so
// other service characters reach the same handlers. The reference tables
// beside the target are the program's own, so type and port look-ups run as
// they do for a user. The decode must end and never crash or run away.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time_style.h"
#include "platform/program_folder.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace {

const quaymark::ReferenceData& ProgramReference() {
    static const quaymark::ReferenceData reference = [] {
        quaymark::ReferenceData loaded;
        const std::filesystem::path folder = quaymark::ExecutableFolder();
        loaded.LoadPorts(folder / "ISOPorts.dat");
        loaded.LoadIsoTypes(folder / "ISOTypes.Dat");
        return loaded;
    }();
    return reference;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quaymark::CargoStore store;
    static const quaymark::DateTimeStyle style = quaymark::FixedDateTimeStyle();
    static const std::string header =
        "UNB+UNOA:2+S+R+240603:1415+1'UNH+1+BAPLIE:D:13B:UN:SMDG31'BGM+658+D1+9++38'UNS+D'";
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string bytes =
        input.starts_with("UNA") ? std::string(input) : header + std::string(input);
    quaymark::NoProgress progress;
    quaymark::ReadTarget target{store, ProgramReference(), style, progress};
    quaymark::DecodeBaplie(bytes, "fuzz.edi", target);
    return 0;
}
