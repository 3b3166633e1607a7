// libFuzzer target: two plans compared. The input is cut at its first form
// feed into the earlier and the later plan; each half is decoded as a BAPLIE
// file and the two compared and written as JSON, CSV and text. Nothing may
// crash or run away, and the counts must add up to both plans' units.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "compare/comparison_output.h"
#include "compare/plan_comparison.h"
#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace {

void Decode(std::string_view bytes, quaymark::CargoStore& store) {
    static const quaymark::ReferenceData reference;
    static const quaymark::DateTimeStyle style = quaymark::FixedDateTimeStyle();
    quaymark::NoProgress progress;
    quaymark::ReadTarget target{store, reference, style, progress};
    quaymark::DecodeBaplie(bytes, "fuzz.edi", target);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quaymark::CargoStore earlier;
    static quaymark::CargoStore later;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\f');
    Decode(input.substr(0, cut), earlier);
    Decode(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1), later);
    const quaymark::PlanComparison comparison = quaymark::ComparePlans(earlier, later);
    const quaymark::ComparisonCounts& counts = comparison.counts;
    // Each old unit is removed or matched, each new one added or matched.
    const int matched = earlier.ContainerCount() - counts.removed;
    if (matched != later.ContainerCount() - counts.added || counts.unchanged > matched ||
        counts.moved > matched || counts.changed > matched)
        std::abort();
    quaymark::ComparisonJson(comparison, {"old.edi", "new.edi"});
    quaymark::ComparisonCsv(comparison);
    quaymark::ComparisonText(comparison, {"old.edi", "new.edi"});
    return 0;
}
