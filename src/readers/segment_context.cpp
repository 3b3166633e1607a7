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
    for (auto& growing : m_growing) {
        if (!growing.touched) continue;
        store.SetField(m_current, growing.field, growing.text);
        growing.text.clear();
        growing.touched = false;
    }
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
