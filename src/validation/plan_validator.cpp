/*
 * Validates a whole BAPLIE file. It strips a UTF-8 byte order mark, judges UNA, then walks the
 * segments and hands each one to the envelope, segment and container rules in that order. All
 * three share one MessageState whose grammar and container flag the walk keeps current. After the
 * walk, the rules report what is still open. Container findings get their id and slot from the
 * store, and all findings are stable-sorted by segment.
 */
#include "validation/plan_validator.h"

#include <algorithm>

#include "readers/body_grammar.h"
#include "validation/container_rules.h"
#include "validation/envelope_rules.h"
#include "validation/segment_rules.h"

namespace quaymark {

namespace {

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    return bytes;
}

// A message is read in the layout its segments follow, as the reader reads it.
BaplieGrammar GrammarOfMessage(const PlanSegment& header, const PlanSegments& segments) {
    // The tokenizer stands just after UNH, so the body that follows decides the grammar; only when
    // it cannot does the release in UNH element 2, component 2, decide.
    const std::optional<BaplieGrammar> body =
        GrammarOfBody(segments.Position(), segments.MayRelease());
    return body.value_or(GrammarOfRelease(ComponentOf(header, 2, 2)));
}

// Container rules name the container and its slot as the store has them.
void NameContainers(std::vector<Finding>& findings, const CargoStore& store) {
    for (Finding& finding : findings) {
        // Only container findings carry a store number above 0; the rest keep their text as given.
        if (finding.containerNumber <= 0) continue;
        finding.container.assign(store.Field(finding.containerNumber, FieldContainerId));
        finding.slot.assign(store.Field(finding.containerNumber, FieldSlot));
    }
}

}  // namespace

std::vector<Finding> ValidatePlan(std::string_view bytes, const CargoStore& store,
                                  const ReferenceData& reference, const RuleSelection& rules) {
    std::vector<Finding> findings;
    FindingSink sink(rules, findings);
    bytes = WithoutByteOrderMark(bytes);
    EnvelopeRules envelope(sink);
    envelope.CheckServiceAdvice(bytes);

    PlanSegments segments(bytes);
    MessageState message;
    // Only the decimal mark of this syntax is used by the numeric checks, so a ',' UNA lets "12,5"
    // pass.
    message.syntax = segments.Syntax();
    SegmentRules segmentRules(sink, message);
    ContainerRules containerRules(sink, message, store, reference);
    PlanSegment segment;
    while (segments.Next(segment)) {
        if (segment.tag.empty()) {
            sink.Add("empty-segment", segment, "An empty segment: the reader stops here");
            // The walk ends at an empty segment; End below still reports the open message and
            // interchange.
            break;
        }
        if (TagIs(segment, "UNH")) {
            // Grammar and flag are set before the rules see UNH, so UNH is already judged in its
            // own message's grammar.
            message.grammar = GrammarOfMessage(segment, segments);
            message.inContainers = false;
        }
        envelope.Segment(segment);
        segmentRules.Segment(segment);
        containerRules.Segment(segment);
        // The flag is set only after the rules have seen LOC+147, so that segment is still judged
        // as header-side; 147 is not among the container locations, so it makes no order finding.
        if (TagIs(segment, "LOC") && ElementOf(segment, 1) == "147") message.inContainers = true;
    }
    containerRules.End();
    envelope.End();
    NameContainers(findings, store);
    // Stable sorting keeps the rules' order within one segment; findings at the same segment stay
    // in the order they were added.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.segment < b.segment; });
    return findings;
}

}  // namespace quaymark
