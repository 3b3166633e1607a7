#include "readers/segment_context.h"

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

void SegmentContext::FlushDescription() {
    if (m_description.empty()) return;
    store.AppendField(m_current, FieldDescription, m_description);
    m_description.clear();
}

void SegmentContext::StartContainer() {
    FlushDescription();
    if (store.ContainerCount() >= 1) store.FinishContainer(m_current);
    m_current = store.OpenContainer();
}

void SegmentContext::FinishLastContainer() {
    FlushDescription();
    if (store.ContainerCount() >= 1) store.FinishContainer(m_current);
}

}  // namespace quaymark
