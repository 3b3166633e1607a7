#pragma once

#include <cstdint>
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
    // mayRelease false promises that the text holds no release character.
    void Split(std::string_view text, const EdiSyntax& syntax, bool mayRelease = true);

    std::vector<std::string_view>& Elements() { return m_elements; }
    const std::vector<std::string_view>& Elements() const { return m_elements; }
    // Component k of element e; an empty element has no components.
    std::optional<std::string_view> Component(std::size_t e, std::size_t k) const;

  private:
    void SplitPlain(std::string_view text, char elementSeparator);
    void SplitReleased(std::string_view text, const EdiSyntax& syntax);

    std::vector<std::string_view> m_elements;
    // For segments written into m_buffer: the components of each element,
    // element e owning m_components[m_firstComponent[e] .. m_firstComponent[e+1]).
    bool m_hasComponentTable = false;
    std::vector<std::string_view> m_components;
    std::vector<std::uint32_t> m_firstComponent;
    std::string m_buffer;
};

}  // namespace quaymark
