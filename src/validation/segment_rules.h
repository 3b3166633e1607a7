#pragma once

#include "validation/validation_walk.h"

namespace quaymark {

// Each segment on its own: its tag in the message's grammar, its place
// before or among the containers, its coded and numeric values, its dates.
class SegmentRules {
  public:
    SegmentRules(FindingSink& sink, const MessageState& message)
        : m_sink(sink), m_message(message) {}

    void Segment(const PlanSegment& segment);

  private:
    void CheckTag(const PlanSegment& segment);
    void CheckOrder(const PlanSegment& segment);
    void CheckValues(const PlanSegment& segment);
    void CheckDates(const PlanSegment& segment);

    FindingSink& m_sink;
    const MessageState& m_message;
};

}  // namespace quaymark
