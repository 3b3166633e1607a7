/*
 * Builds a tokenizer over an interchange and does its once-per-file and slower per-segment work:
 * the constructor strips a byte order mark and a UNA into the syntax, ServiceAdviceFault checks
 * that syntax, CountSegments walks the terminators with FindEnd, and SplitReleased unescapes one
 * segment into an owned buffer. The tokenizer keeps views into the caller's bytes, so those bytes
 * must outlive it.
 */
#include "readers/edi_tokenizer.h"

#include <cstring>
#include <iterator>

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
    // The size is checked first, so a file shorter than a whole UNA keeps the default syntax
    // instead of being indexed past its end.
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
    // When false, FindEnd skips counting release characters in front of each terminator.
    m_mayRelease =
        !bytes.empty() && std::memchr(bytes.data(), m_syntax.release, bytes.size()) != nullptr;
}

std::string EdiTokenizer::ServiceAdviceFault() const {
    struct Role {
        char character;
        const char* name;
    };
    const Role roles[] = {{m_syntax.component, "component separator"},
                          {m_syntax.element, "element separator"},
                          {m_syntax.release, "release character"},
                          {m_syntax.terminator, "segment terminator"}};
    for (std::size_t a = 0; a < std::size(roles); ++a) {
        for (std::size_t b = a + 1; b < std::size(roles); ++b) {
            if (roles[a].character != roles[b].character) continue;
            return std::string("the service string advice (UNA) makes '") + roles[a].character +
                   "' both " + roles[a].name + " and " + roles[b].name;
        }
    }
    return {};
}

int EdiTokenizer::CountSegments() const {
    int count = 0;
    // Each search resumes one past the last terminator, so text after the final terminator is not
    // counted, though Next still returns it.
    for (std::size_t at = FindEnd(m_interchange, 0); at != std::string_view::npos;
         at = FindEnd(m_interchange, at + 1)) {
        ++count;
    }
    return count;
}

void EdiSegment::SplitReleased(std::string_view text, const EdiSyntax& syntax) {
    m_hasComponentTable = true;
    m_tooLong = false;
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
    // A leading 0 plus one entry per closed element, so element e's components lie between entries
    // e and e+1.
    m_firstComponent.push_back(0);
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A release before anything but a service character, or as the last byte, stays in the
        // text as data.
        if (c == syntax.release && i + 1 < text.size() && syntax.IsServiceCharacter(text[i + 1])) {
            m_buffer += text[++i];
        } else if (c == syntax.element) {
            // With 511 elements closed, the next separator ends the loop: the 512th element is
            // closed at that point, the text after it is dropped and the segment is marked too
            // long.
            if (m_elements.size() + 1 == kMaxElements) break;
            endElement();
            m_firstComponent.push_back(static_cast<std::uint32_t>(m_components.size()));
            elementStart = componentStart = m_buffer.size();
        } else if (c == syntax.component) {
            if (m_components.size() + 1 == kMaxComponents) break;
            endComponent();
            m_buffer += ':';
            componentStart = m_buffer.size();
        } else {
            m_buffer += c;
        }
    }
    m_tooLong = i < text.size();
    endElement();
    m_firstComponent.push_back(static_cast<std::uint32_t>(m_components.size()));
}

}  // namespace quaymark
