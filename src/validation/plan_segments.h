#pragma once

#include <string_view>
#include <vector>

#include "readers/edi_tokenizer.h"

namespace quaymark {

// One segment of a file with where it sits.
struct PlanSegment {
    int index = 0;          // from 0, as the decode messages count segments
    int line = 1;           // the text line where the segment starts
    std::string_view text;  // as the file writes it, the line breaks before it left out
    std::string_view tag;   // element 0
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

// The text of segments first..last (as far as the file has them) with their
// numbers and lines: what a window shows around a finding.
std::vector<PlanSegment> SegmentsAround(std::string_view bytes, int segment, int before, int after);

}  // namespace quaymark
