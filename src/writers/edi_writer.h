#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quaymark {

// Writes EDIFACT segments with the default service characters, putting the
// release character before each one that stands in data, and counts the
// segments for the message trailer. Empty elements and components at the end
// of a segment or element are left out, as the syntax asks.
class EdiWriter {
  public:
    explicit EdiWriter(bool lineBreaks) : m_lineBreaks(lineBreaks) {}

    // The service string advice for the default characters.
    void ServiceAdvice();
    EdiWriter& Tag(std::string_view tag);
    // An element as a reader keeps a whole element: a colon in it separates
    // components; every other service character is data.
    EdiWriter& Element(std::string_view text);
    // An element of components, each of them data through and through.
    EdiWriter& Components(std::initializer_list<std::string_view> components) {
        return WriteComponents(components, false);
    }
    // The same, keeping empty components at its end: one the plan gave empty.
    EdiWriter& AllComponents(std::initializer_list<std::string_view> components) {
        return WriteComponents(components, true);
    }
    EdiWriter& Empty() { return Components({}); }
    // Keeps the elements written so far, empty ones included, in the segment.
    EdiWriter& KeepEmpty() {
        Mark();
        return *this;
    }
    void End();

    // The segments ended since the last call of StartCount.
    int Count() const { return m_count; }
    void StartCount() { m_count = 0; }

    std::string& Bytes() { return m_bytes; }

  private:
    EdiWriter& WriteComponents(std::initializer_list<std::string_view> components, bool keepAll);
    void Append(std::string_view text, bool colonIsData);
    void Mark() { m_lastContent = m_bytes.size(); }

    std::string m_bytes;
    std::size_t m_lastContent = 0;
    int m_count = 0;
    bool m_lineBreaks;
};

}  // namespace quaymark
