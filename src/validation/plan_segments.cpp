/*
 * Walks a file's segments through the tokenizer, numbering each one and following line breaks to
 * give its starting line. The split parts live in one member that each Next overwrites, so a
 * segment's parts are good only until the next call.
 */
#include "validation/plan_segments.h"

#include <algorithm>

#include "platform/text_helpers.h"

namespace quaymark {

PlanSegments::PlanSegments(std::string_view bytes)
    : m_tokenizer(bytes), m_count(m_tokenizer.CountSegments()), m_counted(bytes.data()) {}

bool PlanSegments::Next(PlanSegment& segment) {
    if (m_index >= m_count) return false;
    const std::string_view raw = m_tokenizer.Next();
    // Line breaks between terminators are dropped so text and its line begin at the segment
    // itself.
    const std::string_view text = StripLeadingControl(raw);
    m_line += static_cast<int>(std::count(m_counted, text.data(), '\n'));
    m_counted = text.data();
    m_parts.Split(text, Syntax(), MayRelease());
    segment.index = m_index++;
    segment.line = m_line;
    segment.text = text;
    segment.parts = &m_parts;
    segment.tag = m_parts.Elements().empty() ? std::string_view() : m_parts.Elements()[0];
    segment.code = PackedTag(segment.tag);
    return true;
}

std::vector<PlanSegment> SegmentsAround(std::string_view bytes, int segment, int before,
                                        int after) {
    std::vector<PlanSegment> around;
    PlanSegments segments(bytes);
    PlanSegment next;
    // Reading stops once the index passes segment + after; segment 10 with 2 before and 2 after
    // gives indexes 8 to 12, fewer near either end.
    while (segments.Next(next) && next.index <= segment + after) {
        if (next.index < segment - before) continue;
        next.parts = nullptr;  // the parts belong to the walk, gone after it
        next.tag = {};
        next.code = 0;
        around.push_back(next);
    }
    return around;
}

}  // namespace quaymark
