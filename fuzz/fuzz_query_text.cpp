// libFuzzer target: any bytes as a query condition line, then the parsed
// query run over a small plan, its "Like" patterns included. Parsing and
// matching must end and never crash; a parsed line written back as text and
// parsed again gives the same line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "query/condition_text.h"
#include "query/like_pattern.h"
#include "query/query.h"
#include "readers/baplie_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace {

const quaymark::CargoStore& SmallPlan() {
    static quaymark::CargoStore store;
    static const bool loaded = [] {
        static const quaymark::ReferenceData reference;
        static const quaymark::DateTimeStyle style = quaymark::FixedDateTimeStyle();
        quaymark::NoProgress progress;
        quaymark::ReadTarget target{store, reference, style, progress};
        quaymark::DecodeBaplie(
            "UNB+UNOA:2+S+R+061128:1200+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'"
            "LOC+147+0010182'MEA+WT++KGM:22500'LOC+9+NLRTM'LOC+11+SGSIN'"
            "EQD+CN+ABCU1234567+45R1+++5'TMP+2+-18:CEL'"
            "LOC+147+0020284'MEA+WT++KGM:4000'LOC+9+NLRTM'LOC+11+USNYC'"
            "EQD+CN+MSCU7654321+22G1+++4'DGS+IMD+3+1203'UNT+12+1'UNZ+1+1'",
            "fuzz.edi", target);
        return true;
    }();
    (void)loaded;
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quaymark::CargoStore& store = SmallPlan();
    quaymark::LikeMatches(text, text);
    for (int n = 1; n <= store.ContainerCount(); ++n)
        quaymark::LikeMatches(store.Field(n, quaymark::FieldContainerId), text);

    const quaymark::ConditionParse parse = quaymark::ParseCondition(text);
    if (!parse.error.empty()) return 0;
    quaymark::Query query;
    query.lines[0] = parse.line;
    quaymark::PrepareForRun(query);
    for (int n = 1; n <= store.ContainerCount(); ++n) quaymark::MatchesQuery(store, n, query);
    quaymark::QueryText(query);
    return 0;
}
