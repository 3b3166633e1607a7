#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "readers/edi_tokenizer.h"

namespace quaymark {

// One segment of a file with where it sits.
struct PlanSegment {
    int index = 0;           // from 0, as the decode messages count segments
    int line = 1;            // the text line where the segment starts
    std::string_view text;   // as the file writes it, the line breaks before it left out
    std::string_view tag;    // element 0
    std::uint32_t code = 0;  // the tag's three letters in capitals, packed; 0 for another length
    const EdiSegment* parts = nullptr;
};

// The segments of a file in order, each numbered and placed on its line,
// cut with the service characters of the file's UNA as the reader cuts them.
class PlanSegments {
  public:
    explicit PlanSegments(std::string_view bytes);

    const EdiSyntax& Syntax() const { return m_tokenizer.Syntax(); }
    bool MayRelease() const { return m_tokenizer.MayRelease(); }
    // The tokenizer standing after the segment Next gave last.
    const EdiTokenizer& Position() const { return m_tokenizer; }
    int SegmentCount() const { return m_count; }

    // The next segment; false after the last terminator (the text after it
    // is never a segment).
    bool Next(PlanSegment& segment);

  private:
    EdiTokenizer m_tokenizer;
    EdiSegment m_parts;
    int m_count = 0;
    int m_index = 0;
    const char* m_counted;  // newlines before this are in m_line
    int m_line = 1;
};

// Three tag letters packed into one number, letters in capitals, so that a
// tag is compared once per rule and not letter by letter.
constexpr std::uint32_t PackedTag(std::string_view tag) {
    if (tag.size() != 3) return 0;
    std::uint32_t code = 0;
    for (char c : tag) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        code = code << 8 | static_cast<unsigned char>(upper);
    }
    return code;
}

// The text of segments first..last (as far as the file has them) with their
// numbers and lines: what a window shows around a finding.
std::vector<PlanSegment> SegmentsAround(std::string_view bytes, int segment, int before, int after);

}  // namespace quaymark
