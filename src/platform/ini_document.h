#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

// An INI text kept line by line as it was read, so that a save rewrites only
// the lines it changes and copies every other byte as it was: comments, blank
// lines, lines that make no sense, and each line's own line break (CR LF, LF
// or CR). A line whose first non-blank character is "[" opens a section named
// by the text up to "]" or the end of the line; "key=value" lines hold
// settings; a NUL ends the text of its line. Sections and keys match without
// regard to case; a section may come in several blocks, and the first line of
// a key wins.
class IniDocument {
  public:
    IniDocument() = default;
    // One pass over the bytes; a UTF-8 byte order mark is kept and skipped.
    explicit IniDocument(std::string bytes);

    // The value of the key, blanks around it trimmed; nothing when absent.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
    // Rewrites the key's line as key=value (the key spelt as the file has it,
    // the line break kept), or adds the line after the last key of the
    // section's first block, or appends the section at the end after one
    // empty line. Names and value are cut at a line break, so no line is
    // injected. A value the key already has changes nothing.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    bool Changed() const { return m_changed; }
    // The whole text; new lines end with CR LF.
    std::string Text() const;

  private:
    enum class LineKind : std::uint8_t { Blank, Comment, Section, Key, Other };
    enum class LineBreak : std::uint8_t { None, CrLf, Lf, Cr };
    static constexpr std::uint32_t kFileBytes = static_cast<std::uint32_t>(-1);

    // Offsets, not views, so that copies and moves of the document stay valid.
    struct Span {
        std::size_t start = 0;
        std::size_t length = 0;
    };
    struct Line {
        Span content;                       // the line without its break, in its source
        std::uint32_t source = kFileBytes;  // else an index into m_written
        LineBreak lineBreak = LineBreak::CrLf;
        LineKind kind = LineKind::Blank;
    };
    // What a line says: a section's name, or a key's name and value.
    struct Parsed {
        LineKind kind = LineKind::Blank;
        std::string_view name;
        std::string_view value;
    };
    // Where a key is, or where it would go: npos for none.
    struct Location {
        std::size_t keyLine = std::string_view::npos;
        std::size_t insertAt = std::string_view::npos;
    };

    static Parsed Parse(std::string_view content);
    static std::string_view BreakText(LineBreak lineBreak);
    Line MakeLine(std::uint32_t source, Span content, LineBreak lineBreak) const;
    Line NewLine(std::string text);
    std::string_view Content(const Line& line) const;
    Location Find(std::string_view section, std::string_view key) const;

    std::string m_bytes;
    std::size_t m_bomLength = 0;
    std::vector<Line> m_lines;
    std::vector<std::string> m_written;  // texts of the lines set since reading
    bool m_changed = false;
};

// Why bytes are not INI text in the program's 8-bit code page ("it is UTF-16
// text"); empty when they are.
std::string UnreadableEncoding(std::string_view bytes);

}  // namespace quaymark
