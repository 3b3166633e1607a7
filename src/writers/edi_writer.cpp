/*
 * Builds EDIFACT text in one string with the default separators: '+' between elements, ':' between
 * components, an apostrophe at the end of a segment and '?' as the release character. Each write
 * that leaves real content moves a mark, and End cuts the segment back to that mark before
 * terminating it. This is how trailing empty elements and components disappear.
 */
#include "writers/edi_writer.h"

namespace quaymark {

namespace {

constexpr char kRelease = '?';
constexpr std::string_view kServiceCharacters = "?'+:";
constexpr std::string_view kServiceCharactersButColon = "?'+";

}  // namespace

void EdiWriter::ServiceAdvice() {
    m_bytes += "UNA:+.? '";
    if (m_lineBreaks) m_bytes += "\r\n";
}

EdiWriter& EdiWriter::Tag(std::string_view tag) {
    m_bytes += tag;
    Mark();
    return *this;
}

void EdiWriter::Append(std::string_view text, bool colonIsData) {
    const std::string_view special = colonIsData ? kServiceCharacters : kServiceCharactersButColon;
    // Text without any service character is appended whole, skipping the per-character loop.
    if (text.find_first_of(special) == std::string_view::npos) {
        m_bytes += text;
        return;
    }
    for (char c : text) {
        // For example, the data "A+B" becomes "A?+B"; under Element, a colon passes unreleased as
        // a component separator.
        if (special.find(c) != std::string_view::npos) m_bytes += kRelease;
        m_bytes += c;
    }
}

EdiWriter& EdiWriter::Element(std::string_view text) {
    m_bytes += '+';
    if (text.empty()) return *this;
    // The components a reader joined with colons may end in empty ones.
    while (!text.empty() && text.back() == ':') text.remove_suffix(1);
    Append(text, false);
    Mark();
    return *this;
}

EdiWriter& EdiWriter::WriteComponents(std::initializer_list<std::string_view> components,
                                      bool keepAll) {
    m_bytes += '+';
    const std::size_t start = m_bytes.size();
    std::size_t lastComponent = start;
    bool first = true;
    for (std::string_view component : components) {
        if (!first) m_bytes += ':';
        first = false;
        Append(component, true);
        // With keepAll false, the string is cut after the last non-empty component: {"A", "", ""}
        // writes "+A". The mark moves only if something remains, so an all-empty group leaves a
        // bare '+' that End can trim.
        if (keepAll || !component.empty()) lastComponent = m_bytes.size();
    }
    m_bytes.resize(lastComponent);
    if (lastComponent > start) Mark();
    return *this;
}

void EdiWriter::End() {
    // Drops every separator written after the last marked content: Tag("LOC"), Element("147") and
    // then two Empty calls still end as "LOC+147'".
    m_bytes.resize(m_lastContent);
    m_bytes += '\'';
    if (m_lineBreaks) m_bytes += "\r\n";
    ++m_count;
}

}  // namespace quaymark
