#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/cargo_store.h"
#include "store/reference_data.h"
#include "validation/validation_walk.h"

namespace quaymark {

// The containers: each segment is read for the container the reader put it
// in (the store keeps the segment that opened each one), and what a
// container lacks is judged when it ends, at its stowage location.
class ContainerRules {
  public:
    ContainerRules(FindingSink& sink, const MessageState& message, const CargoStore& store,
                   const ReferenceData& reference)
        : m_sink(sink), m_message(message), m_store(store), m_reference(reference) {}

    void Segment(const PlanSegment& segment);
    // After the last segment: the last container ends, and numbers and
    // locations listed twice are found.
    void End();

  private:
    struct Place {
        int segment = -1;
        int line = 1;
        bool wellFormed = false;  // BBBRRTT (or the RoRo form)
    };
    struct Weight {
        int segment;
        int line;
        double kilograms;
    };
    // What the segments of the current container said.
    struct Facts {
        Place location;
        bool loadPort = false;
        bool dischargePort = false;
        bool grossWeight = false;  // WT
        bool verifiedMass = false;
        bool declaredMass = false;  // 3.x AET
        bool temperature = false;
        bool dimensions = false;
        bool outOfGaugeNoted = false;
        bool inDangerousGoods = false;
        std::vector<Weight> weights;
    };

    void Open(int number);
    void Close();
    void StowageLocation(const PlanSegment& segment);
    void Location(const PlanSegment& segment);
    void Equipment(const PlanSegment& segment);
    void EquipmentNumber(const PlanSegment& segment, std::string_view id, std::string_view list);
    void EquipmentType(const PlanSegment& segment, std::string_view type);
    void Measure(const PlanSegment& segment);
    void Dimensions(const PlanSegment& segment);
    void DangerousGoods(const PlanSegment& segment);
    void JudgeMissing() const;
    void JudgeWeights() const;
    void JudgeStowage() const;
    void AtLocation(std::string_view rule, std::string message) const;
    // A number or location as met, to be compared with all others at the end.
    struct Occurrence {
        std::uint64_t packed;  // the key as a number where it has one shape, else 0
        std::string key;
        int segment;
        int line;
        int container;
    };
    void ReportRepeats(std::vector<Occurrence>& occurrences, std::string_view rule,
                       std::string_view what, bool withSlot) const;

    FindingSink& m_sink;
    const MessageState& m_message;
    const CargoStore& m_store;
    const ReferenceData& m_reference;
    int m_current = 0;  // container number, 0 between containers
    int m_next = 1;     // the next container to open
    Facts m_facts;
    Place m_lastLocation;
    std::vector<Occurrence> m_numbers;    // at their EQD
    std::vector<Occurrence> m_locations;  // cells at their LOC+147
};

}  // namespace quaymark
