#include "readers/edi_tokenizer.h"

#include <cstring>

namespace quaymark {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// "UNA" and its six characters: component, element, decimal, release,
// reserved, terminator.
constexpr std::size_t kServiceAdviceLength = 9;

std::string_view SkipLineBreaks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
    return text.substr(i);
}

}  // namespace

EdiTokenizer::EdiTokenizer(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    if (bytes.size() >= kServiceAdviceLength && bytes.starts_with("UNA")) {
        m_syntax.component = bytes[3];
        m_syntax.element = bytes[4];
        m_syntax.decimal = bytes[5];
        m_syntax.release = bytes[6];
        m_syntax.terminator = bytes[8];
        m_hadServiceAdvice = true;
        bytes = SkipLineBreaks(bytes.substr(kServiceAdviceLength));
    }
    m_interchange = bytes;
    m_rest = bytes;
    m_mayRelease =
        !bytes.empty() && std::memchr(bytes.data(), m_syntax.release, bytes.size()) != nullptr;
}

std::size_t EdiTokenizer::FindEnd(std::string_view text, std::size_t from) const {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* at = begin + from;
    while (at < end) {
        const void* hit = std::memchr(at, m_syntax.terminator, static_cast<std::size_t>(end - at));
        if (!hit) return std::string_view::npos;
        const char* found = static_cast<const char*>(hit);
        if (!m_mayRelease) return static_cast<std::size_t>(found - begin);
        // An odd run of release characters in front makes the terminator data.
        std::size_t releases = 0;
        for (const char* p = found; p > begin && p[-1] == m_syntax.release; --p) ++releases;
        if (releases % 2 == 0) return static_cast<std::size_t>(found - begin);
        at = found + 1;
    }
    return std::string_view::npos;
}

std::string_view EdiTokenizer::Next() {
    const std::size_t end = FindEnd(m_rest, 0);
    if (end == std::string_view::npos) {
        std::string_view last = m_rest;
        m_rest.remove_prefix(m_rest.size());
        return last;
    }
    std::string_view segment = m_rest.substr(0, end);
    m_rest.remove_prefix(end + 1);
    return segment;
}

int EdiTokenizer::CountSegments() const {
    int count = 0;
    for (std::size_t at = FindEnd(m_interchange, 0); at != std::string_view::npos;
         at = FindEnd(m_interchange, at + 1)) {
        ++count;
    }
    return count;
}

void EdiSegment::Split(std::string_view text, const EdiSyntax& syntax, bool mayRelease) {
    const bool released = mayRelease && !text.empty() &&
                          std::memchr(text.data(), syntax.release, text.size()) != nullptr;
    if (syntax.HasDefaultSeparators() && !released) {
        SplitPlain(text, syntax.element);
    } else {
        SplitReleased(text, syntax);
    }
}

void EdiSegment::SplitPlain(std::string_view text, char elementSeparator) {
    m_hasComponentTable = false;
    m_elements.clear();
    if (text.empty()) return;
    for (;;) {
        const void* hit = std::memchr(text.data(), elementSeparator, text.size());
        if (!hit) {
            m_elements.push_back(text);
            return;
        }
        const std::size_t at =
            static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        m_elements.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
}

void EdiSegment::SplitReleased(std::string_view text, const EdiSyntax& syntax) {
    m_hasComponentTable = true;
    m_elements.clear();
    m_components.clear();
    m_firstComponent.clear();
    m_buffer.clear();
    if (text.empty()) return;
    // Never longer than the text: the views into it stay put while it fills.
    m_buffer.reserve(text.size());
    std::size_t elementStart = 0;
    std::size_t componentStart = 0;
    auto endComponent = [&] {
        m_components.emplace_back(m_buffer.data() + componentStart,
                                  m_buffer.size() - componentStart);
    };
    auto endElement = [&] {
        endComponent();
        m_elements.emplace_back(m_buffer.data() + elementStart, m_buffer.size() - elementStart);
    };
    m_firstComponent.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == syntax.release && i + 1 < text.size() && syntax.IsServiceCharacter(text[i + 1])) {
            m_buffer += text[++i];
        } else if (c == syntax.element) {
            endElement();
            m_firstComponent.push_back(static_cast<std::uint32_t>(m_components.size()));
            elementStart = componentStart = m_buffer.size();
        } else if (c == syntax.component) {
            endComponent();
            m_buffer += ':';
            componentStart = m_buffer.size();
        } else {
            m_buffer += c;
        }
    }
    endElement();
    m_firstComponent.push_back(static_cast<std::uint32_t>(m_components.size()));
}

std::optional<std::string_view> EdiSegment::Component(std::size_t e, std::size_t k) const {
    if (e >= m_elements.size() || m_elements[e].empty()) return std::nullopt;
    if (m_hasComponentTable) {
        const std::size_t index = m_firstComponent[e] + k;
        if (index >= m_firstComponent[e + 1]) return std::nullopt;
        return m_components[index];
    }
    std::string_view rest = m_elements[e];
    for (std::size_t i = 0;; ++i) {
        const std::size_t colon = rest.find(':');
        if (i == k) return rest.substr(0, colon);
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace quaymark
