#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "validation/validation_walk.h"

namespace quaymark {

// The interchange envelope: UNA, UNB..UNZ and each UNH..UNT, their counts
// and references, and the trailers a truncated file lacks.
class EnvelopeRules {
  public:
    explicit EnvelopeRules(FindingSink& sink) : m_sink(sink) {}

    // bytes: the file without a byte order mark.
    void CheckServiceAdvice(std::string_view bytes);
    void Segment(const PlanSegment& segment);
    // After the last segment: whatever is still open has no trailer.
    void End();

  private:
    struct Opened {
        int segment = 0;
        int line = 1;
        std::string reference;
        int count = 0;  // segments of a message; messages of an interchange
    };
    void CloseMessage(const PlanSegment& trailer);
    void CloseInterchange(const PlanSegment& trailer);
    void NoTrailer(std::optional<Opened>& opened, std::string_view rule, std::string_view what);

    FindingSink& m_sink;
    std::optional<Opened> m_interchange;
    std::optional<Opened> m_message;
};

}  // namespace quaymark
