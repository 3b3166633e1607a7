/*
 * Dumps every general field and dangerous-goods field of the store as JSON or CSV, walking
 * container numbers 1 to ContainerCount in table order. AppendJsonArray takes a count and a
 * callback that returns the i-th text, so the header, the fields and the dangerous-goods fields
 * all share one writer.
 */
#include "export/plan_dump.h"

#include "export/text_fields.h"

namespace quaymark {

namespace {

template <typename Texts>
void AppendJsonArray(std::string& out, int count, Texts text) {
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        AppendJsonString(out, text(i));
    }
    out += ']';
}

}  // namespace

std::string DumpJson(const CargoStore& store, const std::string& file) {
    std::string out = "{\"file\": ";
    AppendJsonString(out, file);
    out += ",\n \"header\": ";
    AppendJsonArray(out, kHeaderInfoCount,
                    [&](int i) -> std::string_view { return store.HeaderInfo()[i]; });
    out += ",\n \"containers\": [";
    for (int n = 1; n <= store.ContainerCount(); ++n) {
        // The separator goes before each object except the first, so the array has no trailing
        // comma; an empty store gives an empty array.
        out += n == 1 ? "\n  " : ",\n  ";
        out += "{\"fields\": ";
        AppendJsonArray(out, kFieldCount, [&](int f) { return store.Field(n, f); });
        out += ", \"dg_fields\": ";
        AppendJsonArray(out, kDgFieldCount, [&](int f) { return store.DgField(n, f); });
        out += '}';
    }
    out += "\n ]}\n";
    return out;
}

std::string DumpCsv(const CargoStore& store) {
    std::string out;
    auto row = [&out](auto text) {
        for (int i = 0; i < kFieldCount + kDgFieldCount; ++i) {
            if (i > 0) out += ',';
            AppendCsvField(out, text(i));
        }
        out += "\r\n";
    };
    // The header row uses the field names for general fields and the caption names for
    // dangerous-goods fields; each row below has one column per value in the same order.
    row([](int i) {
        return i < kFieldCount ? kFieldNames[i] : kDgFieldCaptions[i - kFieldCount].name;
    });
    for (int n = 1; n <= store.ContainerCount(); ++n) {
        row([&](int i) {
            return i < kFieldCount ? store.Field(n, i) : store.DgField(n, i - kFieldCount);
        });
    }
    return out;
}

}  // namespace quaymark
