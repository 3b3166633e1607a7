#pragma once

#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// A measure as the store keeps it, "30CMT" or "1250  CMT": the number and
// its unit again.
struct Measure {
    std::string_view value;
    std::string_view unit;
    bool Empty() const { return value.empty(); }
};
Measure SplitMeasure(std::string_view text);

// The Description lines of data that has neither a field nor a segment the
// writers give it: the line's label and how the user knows the data.
struct DescriptionOnly {
    std::string_view label;
    std::string_view what;
};
const std::vector<DescriptionOnly>& DescriptionOnlyData();

enum class EquipmentKind { Container, BreakBulk, Trailer };

// One container of the store as a writer needs it: its fields, and what its
// Description alone still says (the lines the reader wrote for data that has
// no field of its own).
class UnitView {
  public:
    UnitView(const CargoStore& store, int number) : m_store(store), m_number(number) {}

    std::string_view Field(int field) const { return m_store.Field(m_number, field); }
    std::string_view Dg(int field) const { return m_store.DgField(m_number, field); }

    EquipmentKind Kind() const;
    // The id without the "BB " the reader puts in front of a break-bulk item.
    std::string_view EquipmentId() const;
    // "5" full, "4" empty, "" when the plan did not say.
    std::string_view FullEmpty() const;
    // The port the plan named; "?" is the reader's mark for none.
    std::string_view DischargePort() const;
    // The setting the plan gave; "Dry reefer" is the store's own words.
    std::string_view Setting() const;
    // Optional Port split again: the LOC+97 port, then the others.
    std::string_view FirstOptionalPort() const;
    std::vector<std::string_view> OtherOptionalPorts() const;
    // Handling Codes split into the codes they joined.
    std::vector<std::string_view> HandlingCodes() const;
    // The handling text when it is not the text of the last code.
    std::string_view HandlingFreeText() const;
    bool HasDangerousGoods() const;
    bool HasRange() const;
    // Gross dimensions of break bulk (DIM+1), kept across three fields.
    bool HasGrossDimensions() const;
    // What the Description alone keeps, read in one pass.
    struct DescriptionFacts {
        bool verifiedWeight = false;
        bool storageTemperature = false;  // TMP+1 rather than the transport's 2
        int dangerousGoodsEntries = 0;
        std::string_view goodsWeight;  // FTX+AAA second text
        std::string_view properShippingName;
        std::vector<std::string_view> bookings;
        std::vector<std::string_view> connectedLocations;
        // Lines of data no writer carries, by their entry in DescriptionOnlyData().
        unsigned descriptionOnly = 0;
    };
    DescriptionFacts ReadDescription() const;

  private:
    const CargoStore& m_store;
    int m_number;
};

}  // namespace quaymark
