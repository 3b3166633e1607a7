/*
 * Text helpers for the statistics windows: tonne text, plain number text, a field's sorted
 * distinct values, and the owner prefixes taken from them.
 */
#include "statistics/stat_texts.h"

#include <algorithm>
#include <charconv>

#include "platform/numbers.h"

namespace quaymark {

std::string TonnesText(double kilograms) { return FormatNumber(kilograms / 1000, "#####0.0"); }

std::string PlainNumber(double value) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

std::vector<std::string> SortedDistinct(const CargoStore& store, int field) {
    std::vector<std::string_view> values;
    values.reserve(static_cast<std::size_t>(store.ContainerCount()));
    for (int c = 1; c <= store.ContainerCount(); ++c) values.push_back(store.Field(c, field));
    std::sort(values.begin(), values.end());
    // Sorting first lets unique drop every duplicate; the views are copied into strings on return.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return {values.begin(), values.end()};
}

std::vector<std::string> OwnerPrefixes(const CargoStore& store) {
    std::vector<std::string> prefixes;
    for (const std::string& id : SortedDistinct(store, FieldContainerId)) {
        std::string prefix = id.substr(0, 4);
        // Ids are ascending, so equal prefixes are adjacent and each is kept once.
        if (prefixes.empty() || prefixes.back() != prefix) prefixes.push_back(std::move(prefix));
    }
    return prefixes;
}

}  // namespace quaymark
