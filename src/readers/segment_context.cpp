#include "readers/segment_context.h"

#include <stdexcept>

namespace quaymark {

std::optional<std::string_view> SegmentContext::Component(std::size_t e, std::size_t k) const {
    auto element = Element(e);
    if (!element || element->empty()) return std::nullopt;
    std::string_view rest = *element;
    for (std::size_t i = 0;; ++i) {
        std::size_t colon = rest.find(':');
        if (i == k) return rest.substr(0, colon);
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

std::string& SegmentContext::Growing(int field) {
    for (auto& growing : m_growing) {
        if (growing.field != field) continue;
        growing.touched = true;
        return growing.text;
    }
    throw std::logic_error("field does not grow");
}

void SegmentContext::FlushGrowingFields() {
    StoreHeldFreeText();
    for (auto& growing : m_growing) {
        if (!growing.touched) continue;
        if (growing.field == FieldDescription && m_breakBulkItemLines > 0) {
            constexpr std::string_view kLine = "Break Bulk item\r\n";
            std::string lines;
            lines.reserve(kLine.size() * static_cast<std::size_t>(m_breakBulkItemLines));
            for (int i = 0; i < m_breakBulkItemLines; ++i) lines += kLine;
            growing.text.insert(0, lines);
        }
        store.SetField(m_current, growing.field, growing.text);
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
        mark.sizes[i] = m_growing[i].text.size();
        mark.touched[i] = m_growing[i].touched;
    }
    mark.breakBulkItemLines = m_breakBulkItemLines;
    mark.segmentRun = m_segmentRuns;
    m_freeTextMark = mark;
}

void SegmentContext::TakeBackFreeText() {
    // Only the piece that failed right after the free text ran since the mark.
    if (!m_freeTextMark || m_freeTextMark->segmentRun + 1 != m_segmentRuns) return;
    for (std::size_t i = 0; i < m_growing.size(); ++i) {
        m_growing[i].text.resize(m_freeTextMark->sizes[i]);
        m_growing[i].touched = m_freeTextMark->touched[i];
    }
    m_breakBulkItemLines = m_freeTextMark->breakBulkItemLines;
    m_freeTextMark.reset();
    m_heldFreeText.clear();
}

void SegmentContext::HoldFreeText(bool dgField, int field, std::string_view text) {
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
    FlushGrowingFields();
    if (store.ContainerCount() >= 1) store.FinishContainer(m_current);
    m_current = store.OpenContainer();
}

void SegmentContext::FinishLastContainer() {
    FlushGrowingFields();
    if (store.ContainerCount() >= 1) store.FinishContainer(m_current);
}

}  // namespace quaymark
