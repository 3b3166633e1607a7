#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

class CargoStore;
class CriterionValues;
struct BayPlanLists;

// The side of a bay a bay plan view shows.
enum class BaySide { Deck = 0, Hold = 1 };

// One slot of a bay drawing.
struct BayCell {
    // 0 empty; a container number; or a container number stored negative when
    // the slot is covered by a 40-foot unit of the even bay before the shown
    // odd bay.
    std::int32_t occupant = 0;
    // The occupant's QueryMatch when the selection plan applies its filter,
    // else -1.
    std::int16_t selected = -1;
    bool is40 = false;
    bool is45 = false;
    bool isHighCube = false;
    // Containers of the entry's own bays that claimed this slot.
    std::int16_t units = 0;
    std::int16_t colourIndex = -1;
    // "F" or "E", with "R" before it for a reefer.
    std::string fullEmpty;
    // Slot, ports, Id head, Id rest, tonnes, ISO type, IMDG class, setting.
    std::array<std::string, 8> lines;
    // A location the plan lists as blocked (no unit of its own in it), with
    // the plan's reason code.
    bool blocked = false;
    std::string blockedReason;

    bool IsOverlap() const { return occupant < 0; }
    int Container() const { return occupant < 0 ? -occupant : occupant; }
};

// The cells of one drawing, by row place and tier place from 1.
class BayGrid {
  public:
    BayGrid() = default;
    BayGrid(int rows, int tiers);

    int Rows() const { return m_rows; }
    int Tiers() const { return m_tiers; }
    BayCell& At(int row, int tier) { return m_cells[Offset(row, tier)]; }
    const BayCell& At(int row, int tier) const { return m_cells[Offset(row, tier)]; }

    // Containers of the entry that got no cell.
    int hiddenCount = 0;

  private:
    std::size_t Offset(int row, int tier) const {
        return static_cast<std::size_t>((tier - 1) * m_rows + (row - 1));
    }

    int m_rows = 0;
    int m_tiers = 0;
    std::vector<BayCell> m_cells;
};

// What one drawing of an entry asks for.
struct BayGridRequest {
    std::string_view entry;
    // Position in DisplayIndex of the entry's first container and of the
    // previous entry's (0: the entry is the first).
    int start = 1;
    int previousStart = 0;
    std::string_view rowList;
    std::string_view tierList;
    // A bay plan side hides only the containers of its own side that have no
    // place; without a side every unplaced container is hidden.
    std::optional<BaySide> side;
    // Colour criterion place (-1: no colours) and its values.
    int criterion = -1;
    const CriterionValues* values = nullptr;
    // Marks each occupant with its QueryMatch.
    bool markSelection = false;
};

// The bay plan window's request for one side over its lists, which must
// outlive the request.
BayGridRequest SideRequest(std::string_view entry, int start, int previousStart, BaySide side,
                           const BayPlanLists& lists);

// Fills the drawing of an entry from a DisplayIndex sorted by bay: the entry's
// own containers, then the 40-foot units of the even bay before a single odd
// bay as covered slots, then the blocked locations of the entry's bays.
BayGrid FillBayGrid(const CargoStore& store, const BayGridRequest& request);

// Height above 8 feet.
bool IsHighCube(std::string_view height);

}  // namespace quaymark
