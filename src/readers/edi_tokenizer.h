#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/edi_syntax.h"

namespace quaymark {

// Cuts an interchange into segments without copying it. A UTF-8 byte order
// mark and a UNA segment (with the line break that may follow it) are taken
// off the front; the UNA's characters become the syntax. A terminator after
// an odd number of release characters is data, not the end of a segment.
class EdiTokenizer {
  public:
    explicit EdiTokenizer(std::string_view bytes);

    const EdiSyntax& Syntax() const { return m_syntax; }
    // False when no release character occurs anywhere: then no segment needs
    // the look for one.
    bool MayRelease() const { return m_mayRelease; }
    bool HadServiceAdvice() const { return m_hadServiceAdvice; }
    // Why the UNA's characters cannot cut the interchange (one character in
    // two roles); empty when they can.
    std::string ServiceAdviceFault() const;
    // The bytes after the byte order mark and the UNA.
    std::string_view Interchange() const { return m_interchange; }

    // The next segment as it stands in the file, the line breaks before it
    // included; after the last terminator, the text that follows it.
    std::string_view Next();
    // The number of terminators that end a segment.
    int CountSegments() const;

  private:
    // Where the first segment terminator at or after from is; npos for none.
    std::size_t FindEnd(std::string_view text, std::size_t from) const;

    EdiSyntax m_syntax;
    bool m_hadServiceAdvice = false;
    bool m_mayRelease = true;
    std::string_view m_interchange;
    std::string_view m_rest;
};

// A segment cut into elements and components. Segments of the default
// separators without a release character are only looked at: elements are
// views of the file and components are found on demand. Others are written
// once into a buffer of their own, released characters made plain and the
// component separator written as ':', so element text reads as in a default
// file while the components keep the separators that were data.
class EdiSegment {
  public:
    // No segment of a real message comes near these; past them a segment is
    // not read, so one line of a million separators costs no memory.
    static constexpr std::size_t kMaxElements = 512;
    static constexpr std::size_t kMaxComponents = 4096;

    // mayRelease false promises that the text holds no release character.
    void Split(std::string_view text, const EdiSyntax& syntax, bool mayRelease = true);

    std::vector<std::string_view>& Elements() { return m_elements; }
    const std::vector<std::string_view>& Elements() const { return m_elements; }
    // Component k of element e; an empty element has no components.
    std::optional<std::string_view> Component(std::size_t e, std::size_t k) const;
    // True when the segment holds more elements or components than a segment
    // may; its elements then stop at the limit.
    bool TooLong() const { return m_tooLong; }

  private:
    void SplitPlain(std::string_view text, char elementSeparator);
    void SplitReleased(std::string_view text, const EdiSyntax& syntax);

    std::vector<std::string_view> m_elements;
    // For segments written into m_buffer: the components of each element,
    // element e owning m_components[m_firstComponent[e] .. m_firstComponent[e+1]).
    bool m_hasComponentTable = false;
    bool m_tooLong = false;
    std::vector<std::string_view> m_components;
    std::vector<std::uint32_t> m_firstComponent;
    std::string m_buffer;
};

// Per segment, called a hundred thousand times for a large plan: kept where
// the reader's loop can inline them.

inline std::size_t EdiTokenizer::FindEnd(std::string_view text, std::size_t from) const {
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

inline std::string_view EdiTokenizer::Next() {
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

inline void EdiSegment::Split(std::string_view text, const EdiSyntax& syntax, bool mayRelease) {
    const bool released = mayRelease && !text.empty() &&
                          std::memchr(text.data(), syntax.release, text.size()) != nullptr;
    if (syntax.HasDefaultSeparators() && !released) {
        SplitPlain(text, syntax.element);
    } else {
        SplitReleased(text, syntax);
    }
}

inline void EdiSegment::SplitPlain(std::string_view text, char elementSeparator) {
    m_hasComponentTable = false;
    m_tooLong = false;
    m_elements.clear();
    if (text.empty()) return;
    for (;;) {
        if (m_elements.size() == kMaxElements) {
            m_tooLong = true;
            return;
        }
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

inline std::optional<std::string_view> EdiSegment::Component(std::size_t e, std::size_t k) const {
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
