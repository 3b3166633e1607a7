#include "platform/ini_document.h"

#include <algorithm>

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnds("\r\n\0", 3);

std::string_view TrimSpaceAndTab(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A name or value as one line of text: what follows a line break or NUL
// would otherwise become a line of its own.
std::string_view OneLine(std::string_view text) {
    return text.substr(0, text.find_first_of(kLineEnds));
}

// The next CR or LF. find_first_of would look up every byte in the set of
// two; each character is searched for with memchr here, and again only once
// the split has passed it.
class LineBreakFinder {
  public:
    explicit LineBreakFinder(std::string_view text)
        : m_text(text), m_cr(Find('\r', 0)), m_lf(Find('\n', 0)) {}

    // The text's size when there is none.
    std::size_t From(std::size_t at) {
        if (m_cr < at) m_cr = Find('\r', at);
        if (m_lf < at) m_lf = Find('\n', at);
        return std::min(m_cr, m_lf);
    }

  private:
    std::size_t Find(char c, std::size_t at) const {
        return std::min(m_text.find(c, at), m_text.size());
    }

    std::string_view m_text;
    std::size_t m_cr;
    std::size_t m_lf;
};

}  // namespace

IniDocument::IniDocument(std::string bytes) : m_bytes(std::move(bytes)) {
    const std::string_view text = m_bytes;
    m_bomLength = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    LineBreakFinder breaks(text);
    std::size_t at = m_bomLength;
    while (at < text.size()) {
        const std::size_t end = breaks.From(at);
        LineBreak lineBreak = LineBreak::None;
        std::size_t next = end;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
            lineBreak = LineBreak::CrLf;
            next = end + 2;
        } else if (end < text.size()) {
            lineBreak = text[end] == '\r' ? LineBreak::Cr : LineBreak::Lf;
            next = end + 1;
        }
        m_lines.push_back(MakeLine(kFileBytes, Span{at, end - at}, lineBreak));
        at = next;
    }
}

IniDocument::Parsed IniDocument::Parse(std::string_view content) {
    const std::string_view text = content.substr(0, content.find('\0'));
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {LineKind::Blank, {}, {}};
    if (text[first] == ';' || text[first] == '#') return {LineKind::Comment, {}, {}};
    if (text[first] == '[') {
        // An unclosed header still opens its section: reading it as anything
        // else would let each save add the section again.
        const std::string_view inside = text.substr(first + 1);
        return {LineKind::Section, TrimSpaceAndTab(inside.substr(0, inside.find(']'))), {}};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {LineKind::Other, {}, {}};
    const std::string_view name = TrimSpaceAndTab(text.substr(0, equals));
    if (name.empty()) return {LineKind::Other, {}, {}};
    return {LineKind::Key, name, TrimSpaceAndTab(text.substr(equals + 1))};
}

IniDocument::Line IniDocument::MakeLine(std::uint32_t source, Span content,
                                        LineBreak lineBreak) const {
    Line line{content, source, lineBreak};
    line.kind = Parse(Content(line)).kind;
    return line;
}

IniDocument::Line IniDocument::NewLine(std::string text) {
    const Span content{0, text.size()};
    m_written.push_back(std::move(text));
    return MakeLine(static_cast<std::uint32_t>(m_written.size() - 1), content, LineBreak::CrLf);
}

std::string_view IniDocument::Content(const Line& line) const {
    const std::string_view source = line.source == kFileBytes
                                        ? std::string_view(m_bytes)
                                        : std::string_view(m_written[line.source]);
    return source.substr(line.content.start, line.content.length);
}

IniDocument::Location IniDocument::Find(std::string_view section, std::string_view key) const {
    Location at;
    // Lines before the first header belong to the section without a name.
    bool inSection = section.empty();
    bool inFirstBlock = inSection;
    if (inFirstBlock) at.insertAt = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            inSection = EqualsNoCase(Parse(Content(line)).name, section);
            inFirstBlock = inSection && at.insertAt == std::string_view::npos;
            if (inFirstBlock) at.insertAt = i + 1;
        } else if (line.kind == LineKind::Key && inSection) {
            if (EqualsNoCase(Parse(Content(line)).name, key)) {
                at.keyLine = i;
                return at;
            }
            if (inFirstBlock) at.insertAt = i + 1;
        }
    }
    return at;
}

std::optional<std::string_view> IniDocument::Value(std::string_view section,
                                                   std::string_view key) const {
    const Location at = Find(TrimSpaceAndTab(OneLine(section)), TrimSpaceAndTab(OneLine(key)));
    if (at.keyLine == std::string_view::npos) return std::nullopt;
    return Parse(Content(m_lines[at.keyLine])).value;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    section = TrimSpaceAndTab(OneLine(section));
    key = TrimSpaceAndTab(OneLine(key));
    value = OneLine(value);
    // A line "=value" would not be read back, and each save would add another.
    if (key.empty()) return;

    const Location at = Find(section, key);
    if (at.keyLine != std::string_view::npos) {
        const Parsed old = Parse(Content(m_lines[at.keyLine]));
        if (old.value == value) return;
        const LineBreak lineBreak = m_lines[at.keyLine].lineBreak;
        m_lines[at.keyLine] = NewLine(std::string(old.name) + "=" + std::string(value));
        m_lines[at.keyLine].lineBreak = lineBreak;
    } else if (at.insertAt != std::string_view::npos) {
        Line line = NewLine(std::string(key) + "=" + std::string(value));
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at.insertAt), line);
    } else {
        // One empty line between sections, as the program's first start writes them.
        if (!m_lines.empty() && m_lines.back().kind != LineKind::Blank)
            m_lines.push_back(NewLine({}));
        m_lines.push_back(NewLine("[" + std::string(section) + "]"));
        m_lines.push_back(NewLine(std::string(key) + "=" + std::string(value)));
    }
    m_changed = true;
}

std::string_view IniDocument::BreakText(LineBreak lineBreak) {
    switch (lineBreak) {
        case LineBreak::CrLf:
            return "\r\n";
        case LineBreak::Lf:
            return "\n";
        case LineBreak::Cr:
            return "\r";
        case LineBreak::None:
            break;
    }
    return {};
}

std::string IniDocument::Text() const {
    std::size_t size = m_bytes.size() + 2;
    for (const std::string& written : m_written) size += written.size() + 2;
    std::string text;
    text.reserve(size);
    text.append(m_bytes, 0, m_bomLength);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        text.append(Content(line));
        // Only the file's last line can lack a break; lines added after it need one.
        LineBreak lineBreak = line.lineBreak;
        if (lineBreak == LineBreak::None && i + 1 < m_lines.size()) lineBreak = LineBreak::CrLf;
        text.append(BreakText(lineBreak));
    }
    return text;
}

std::string UnreadableEncoding(std::string_view bytes) {
    constexpr std::string_view kUtf16Text = "it is UTF-16 text";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return std::string(kUtf16Text);
    // Without a byte order mark, UTF-16 text of Latin letters has a NUL in
    // every other byte; a few other characters may break the pattern.
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    std::size_t nulFirst = 0;
    std::size_t nulSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const bool firstIsNul = bytes[2 * i] == '\0';
        const bool secondIsNul = bytes[2 * i + 1] == '\0';
        if (firstIsNul && !secondIsNul) ++nulFirst;
        if (secondIsNul && !firstIsNul) ++nulSecond;
    }
    if (pairs >= 2 && std::max(nulFirst, nulSecond) * 4 >= pairs * 3)
        return std::string(kUtf16Text);
    return {};
}

}  // namespace quaymark
