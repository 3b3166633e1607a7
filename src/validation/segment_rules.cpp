/*
 * Judges each segment by itself against the current message: whether its tag belongs to the
 * grammar, whether it sits on the right side of the first stowage location, whether coded fields
 * hold digits and measured fields hold numbers, and whether DTM and UNB dates are real dates. The
 * walk sets grammar, syntax and the in-containers flag in the shared MessageState, and the class
 * only reads them. Each check files its own findings through the sink, so one segment can give
 * several.
 */
#include "validation/segment_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "validation/edi_values.h"

namespace quaymark {

namespace {

// What a value of a field must look like.
enum class ValueKind { Code, Number };

// One element and component to check, with the tag packed at compile time so that CheckValues
// compares one number per field.
struct CodedField {
    constexpr CodedField(std::string_view tag, std::size_t element, std::size_t component,
                         ValueKind kind, std::string_view name)
        : tag(tag),
          code(PackedTag(tag)),
          element(element),
          component(component),
          kind(kind),
          name(name) {}
    std::string_view tag;
    std::uint32_t code;  // the tag packed, compared per segment
    std::size_t element;
    // Components count from 0: MEA element 3 component 1 is the value after the unit in
    // "KGM:12500".
    std::size_t component;
    ValueKind kind;
    std::string_view name;
};

// Fields whose codes are numbers in every code list the message uses, and
// the measured values.
constexpr std::array<CodedField, 20> kCodedFields = {{
    {"BGM", 3, 0, ValueKind::Code, "message function"},
    {"DTM", 1, 0, ValueKind::Code, "date qualifier"},
    {"DTM", 1, 2, ValueKind::Code, "date format"},
    {"LOC", 1, 0, ValueKind::Code, "location qualifier"},
    {"EQD", 5, 0, ValueKind::Code, "equipment status"},
    {"EQD", 6, 0, ValueKind::Code, "full or empty indicator"},
    {"TMP", 1, 0, ValueKind::Code, "temperature qualifier"},
    {"RNG", 1, 0, ValueKind::Code, "range qualifier"},
    {"DIM", 1, 0, ValueKind::Code, "dimension qualifier"},
    {"DGS", 3, 0, ValueKind::Code, "UN number"},
    {"UNT", 1, 0, ValueKind::Code, "segment count"},
    {"UNZ", 1, 0, ValueKind::Code, "message count"},
    {"MEA", 3, 1, ValueKind::Number, "measured value"},
    {"TMP", 2, 0, ValueKind::Number, "temperature"},
    {"RNG", 2, 1, ValueKind::Number, "range minimum"},
    {"RNG", 2, 2, ValueKind::Number, "range maximum"},
    {"DIM", 2, 1, ValueKind::Number, "length"},
    {"DIM", 2, 2, ValueKind::Number, "width"},
    {"DIM", 2, 3, ValueKind::Number, "height"},
    {"CNT", 1, 1, ValueKind::Number, "count"},
}};

// Segments of a container group: before the first stowage location of a
// message they belong to no container.
constexpr std::array<std::string_view, 11> kContainerTags = {
    "EQD", "EQA", "MEA", "DIM", "TMP", "RNG", "DGS", "GID", "GDS", "HAN", "ATT"};
// The ports of a container.
constexpr std::array<std::string_view, 9> kContainerLocations = {"6",  "9",  "11", "12", "13",
                                                                 "76", "83", "97", "152"};

bool IsAnyTag(const PlanSegment& segment, std::span<const std::string_view> tags) {
    return std::any_of(tags.begin(), tags.end(),
                       [&segment](std::string_view tag) { return TagIs(segment, tag); });
}

// Container-group tags always count; LOC counts only with one of the listed qualifiers.
bool IsContainerSegment(const PlanSegment& segment) {
    if (IsAnyTag(segment, kContainerTags)) return true;
    if (!TagIs(segment, "LOC")) return false;
    const std::string_view qualifier = ElementOf(segment, 1);
    return std::find(kContainerLocations.begin(), kContainerLocations.end(), qualifier) !=
           kContainerLocations.end();
}

// Segments of the message header; 3.x has dates and transport in its units too.
bool IsHeaderSegment(const PlanSegment& segment, BaplieGrammar grammar) {
    if (TagIs(segment, "BGM")) return true;
    // In 3.x only BGM and UNS are header segments, since TDT and DTM also occur within its units.
    if (grammar == BaplieGrammar::Version3) return TagIs(segment, "UNS");
    return TagIs(segment, "TDT") || TagIs(segment, "DTM");
}

}  // namespace

void SegmentRules::Segment(const PlanSegment& segment) {
    CheckTag(segment);
    CheckOrder(segment);
    CheckValues(segment);
    CheckDates(segment);
}

void SegmentRules::CheckTag(const PlanSegment& segment) {
    if (IsSegmentOfGrammar(segment.tag, m_message.grammar)) return;
    const bool v3 = m_message.grammar == BaplieGrammar::Version3;
    m_sink.Add("unknown-segment", segment,
               "BAPLIE " + std::string(v3 ? "3.x" : "2.x") + " has no segment " + Quoted(segment));
}

void SegmentRules::CheckOrder(const PlanSegment& segment) {
    // Before the first LOC+147 a container segment is out of place, and after it a header segment
    // is; one segment gives at most one of the two findings.
    if (!m_message.inContainers && IsContainerSegment(segment)) {
        m_sink.Add("segment-order", segment,
                   Quoted(segment) + " of a container comes before any stowage location");
    } else if (m_message.inContainers && IsHeaderSegment(segment, m_message.grammar)) {
        m_sink.Add("segment-order", segment,
                   Quoted(segment) + " of the message header comes among the containers");
    }
}

void SegmentRules::CheckValues(const PlanSegment& segment) {
    for (const CodedField& field : kCodedFields) {
        // Each matching field is checked, so one segment can give several findings.
        if (segment.code != field.code) continue;
        const std::string_view value = ComponentOf(segment, field.element, field.component);
        // An empty value is not judged; a missing field is no text in a code.
        if (value.empty()) continue;
        const bool fits = field.kind == ValueKind::Code
                              ? IsDigits(value)
                              : IsDecimalNumber(value, m_message.syntax.decimal);
        if (fits) continue;
        m_sink.Add("text-in-coded-field", segment,
                   "The " + std::string(field.name) + " \"" + std::string(value) + "\" of " +
                       std::string(field.tag) + " is no " +
                       (field.kind == ValueKind::Code ? "code" : "number"));
    }
}

void SegmentRules::CheckDates(const PlanSegment& segment) {
    if (TagIs(segment, "DTM")) {
        const std::string_view value = ComponentOf(segment, 1, 1);
        const std::string_view format = ComponentOf(segment, 1, 2);
        if (value.empty() || format.empty()) return;
        // A format code IsEdiDate does not know gives nullopt, taken as true, so it is not judged.
        if (IsEdiDate(value, format).value_or(true)) return;
        m_sink.Add("bad-date", segment,
                   "\"" + std::string(value) + "\" is no date of format " + std::string(format));
    } else if (TagIs(segment, "UNB")) {
        // UNB element 4 is date:time, for example "240229:1230"; a missing time is accepted, and a
        // missing date skips the check.
        const std::string_view date = ComponentOf(segment, 4, 0);
        const std::string_view time = ComponentOf(segment, 4, 1);
        if (date.empty()) return;
        if (IsInterchangeDate(date) && (time.empty() || IsInterchangeTime(time))) return;
        m_sink.Add("bad-date", segment,
                   "UNB preparation \"" + std::string(date) + ":" + std::string(time) +
                       "\" is no date and time");
    }
}

}  // namespace quaymark
