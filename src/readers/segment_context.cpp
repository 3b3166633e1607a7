/*
 * Implements the SegmentContext members that keep a unit's state between segments. Appended text
 * goes into three in-memory growing fields and into held free-text fields, which
 * FlushGrowingFields writes to the store when the unit ends. MarkFreeTextStart and
 * TakeBackFreeText snapshot and restore those buffers, so a free text decoded again after a join
 * is appended only once. StartContainer and FinishLastContainer close a unit in a fixed order:
 * choose its weight, flush the buffered text, then finish it in the store.
 */
#include "readers/segment_context.h"

#include "readers/unit_limit.h"

#include <stdexcept>

#include "platform/numbers.h"
#include "store/weight_source.h"

namespace quaymark {

std::string_view SegmentContext::Number(std::string_view text) {
    // The text is returned as it is; otherwise a copy in m_number is changed, so "12,5" with ','
    // gives "12.5" until the next call overwrites it.
    if (syntax.decimal == '.') return text;
    m_number.assign(text);
    for (char& c : m_number) {
        if (c == syntax.decimal) c = '.';
    }
    return m_number;
}

void SegmentContext::ResolveWeight() {
    // No container is open yet, so the candidates are dropped.
    if (m_current == 0) {
        m_weights.Clear();
        return;
    }
    // MEA+WT stays the weight of a 2.x file when it has a value; a VGM of
    // the same mass beside it makes that weight a verified one.
    const std::string_view written = Field(FieldWeight);
    // A VGM is taken in any 3.x unit, and in a 2.x unit only when it has no written weight.
    const bool takesVerified =
        !m_weights.verified.empty() && (grammar == BaplieGrammar::Version3 || written.empty());
    // In a 2.x unit with a written "24000" and a VGM of "24000.0", both read as 24000, so the
    // written text stays and only the verified line is added.
    const bool confirmsWritten = !m_weights.verified.empty() && !written.empty() &&
                                 grammar == BaplieGrammar::Version2 &&
                                 LeadingNumber(written) == LeadingNumber(m_weights.verified);
    if (takesVerified || confirmsWritten) {
        if (takesVerified) SetField(FieldWeight, m_weights.verified);
        AppendDescriptionLine(kVerifiedWeightLine);
        ++weightsFromVgm;
    } else if (grammar == BaplieGrammar::Version3 && !m_weights.declared.empty()) {
        SetField(FieldWeight, m_weights.declared);
        AppendDescriptionLine(kDeclaredWeightLine);
    }
    // Cleared so that the next unit starts with no candidates.
    m_weights.Clear();
}

std::string& SegmentContext::Growing(int field) {
    for (auto& growing : m_growing) {
        if (growing.field != field) continue;
        // Only touched fields are written at the flush, so an untouched field keeps what the store
        // holds.
        growing.touched = true;
        return growing.text;
    }
    // Only the three fields in m_growing grow; any other field is a caller error.
    throw std::logic_error("field does not grow");
}

void SegmentContext::FlushGrowingFields() {
    // Held free text goes to the store first, while m_current is still the ending unit.
    StoreHeldFreeText();
    for (auto& growing : m_growing) {
        if (!growing.touched) continue;
        // Three break-bulk pieces put three "Break Bulk item" lines in front of the Description
        // here, in one insert.
        if (growing.field == FieldDescription && m_breakBulkItemLines > 0) {
            constexpr std::string_view kLine = "Break Bulk item\r\n";
            std::string lines;
            lines.reserve(kLine.size() * static_cast<std::size_t>(m_breakBulkItemLines));
            for (int i = 0; i < m_breakBulkItemLines; ++i) lines += kLine;
            growing.text.insert(0, lines);
        }
        store.SetField(m_current, growing.field, growing.text);
        // Emptied and untouched again so that the next container starts clean.
        growing.text.clear();
        growing.touched = false;
    }
    m_breakBulkItemLines = 0;
    m_freeTextMark.reset();
}

void SegmentContext::MarkFreeTextStart() {
    // A new free text begins: the one before it is whole.
    StoreHeldFreeText();
    GrowingMark mark;
    for (std::size_t i = 0; i < m_growing.size(); ++i) {
        // Records how long each growing text was, for TakeBackFreeText to cut back to.
        mark.sizes[i] = m_growing[i].text.size();
        mark.touched[i] = m_growing[i].touched;
    }
    mark.breakBulkItemLines = m_breakBulkItemLines;
    // RunSegmentHandler counts before the handler runs, so this is the count of the FTX run
    // itself.
    mark.segmentRun = m_segmentRuns;
    m_freeTextMark = mark;
}

void SegmentContext::TakeBackFreeText() {
    // Only the piece that failed right after the free text ran since the mark.
    if (!m_freeTextMark || m_freeTextMark->segmentRun + 1 != m_segmentRuns) return;
    for (std::size_t i = 0; i < m_growing.size(); ++i) {
        // Cutting each text to its marked size drops whatever was appended since the mark.
        m_growing[i].text.resize(m_freeTextMark->sizes[i]);
        m_growing[i].touched = m_freeTextMark->touched[i];
    }
    m_breakBulkItemLines = m_freeTextMark->breakBulkItemLines;
    m_freeTextMark.reset();
    // The held texts go too, since the joined text is decoded again and sets them anew.
    m_heldFreeText.clear();
}

void SegmentContext::HoldFreeText(bool dgField, int field, std::string_view text) {
    // A later text for the same field replaces the earlier one, so only the longest join is kept.
    for (auto& held : m_heldFreeText) {
        if (held.dgField != dgField || held.field != field) continue;
        held.text.assign(text);
        return;
    }
    m_heldFreeText.push_back({dgField, field, std::string(text)});
}

void SegmentContext::StoreHeldFreeText() {
    for (const auto& held : m_heldFreeText) {
        if (held.dgField) {
            store.SetDgField(m_current, held.field, held.text);
        } else {
            store.SetField(m_current, held.field, held.text);
        }
    }
    m_heldFreeText.clear();
}

void SegmentContext::StartContainer() {
    ResolveWeight();
    FlushGrowingFields();
    // The unit is finished only after its weight and text are written into it.
    if (store.ContainerCount() >= 1) store.FinishContainer(m_current);
    // On the limit no container is opened, m_current keeps the one just finished, and the reader
    // is left to stop.
    if (UnitLimitReached(store)) {
        stopRequested = true;
        stopMessage = TooManyUnitsMessage(path);
        return;
    }
    m_current = store.OpenContainer();
    // Lets each container keep the index of the segment that opened it.
    store.NoteOpeningSegment(m_current, segmentIndex);
}

void SegmentContext::FinishLastContainer() {
    ResolveWeight();
    FlushGrowingFields();
    if (store.ContainerCount() >= 1) store.FinishContainer(m_current);
}

}  // namespace quaymark
