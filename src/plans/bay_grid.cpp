/*
 * Builds the cell grid of one bay drawing from a DisplayIndex sorted by bay. FillBayGrid sizes the
 * grid from the row and tier lists and runs up to three passes. FirstPass places the entry's own
 * containers from request.start until the bay changes. OverlapPass marks the slots of a single odd
 * bay that are covered by the preceding even bay's containers. MarkBlocked flags the blocked
 * locations. Each cell holds the occupant number, shape flags, colour index and eight text lines
 * for the page drawing.
 */
#include "plans/bay_grid.h"

#include <algorithm>
#include <cstdio>

#include "plans/bay_entries.h"
#include "plans/bay_plan_lists.h"
#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

constexpr std::string_view kErrorText = "** Error **";

// Keeps the last count characters, so port "NLRTM" gives "RTM"; shorter text is returned whole.
std::string_view LastChars(std::string_view text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}

// A reefer group adds an "R" prefix. Only "Full" counts as full; every other loaded value gives
// "E".
std::string FullEmptyOf(const CargoStore& store, int container) {
    std::string mark = store.Field(container, FieldGroupType) == "RF" ? "R" : "";
    mark += store.Field(container, FieldLoaded) == "Full" ? "F" : "E";
    return mark;
}

void MarkShape(BayCell& cell, const CargoStore& store, int container) {
    const std::string_view size = store.Field(container, FieldSize);
    cell.is40 = size == "40";
    cell.is45 = size == "45";
    cell.isHighCube = IsHighCube(store.Field(container, FieldHeight));
}

// Returns -1 (no colour) when there are no values or the criterion is negative. Otherwise the
// container's field for that criterion is looked up in the values.
int ColourOf(const CargoStore& store, int container, const BayGridRequest& request) {
    if (request.values == nullptr || request.criterion < 0) return -1;
    const int field = kColourCriteria[request.criterion].field;
    return request.values->ColourIndex(request.criterion, store.Field(container, field));
}

void Occupy(BayCell& cell, const CargoStore& store, int container, const BayGridRequest& request) {
    // Resets the cell first, so nothing from an earlier claim survives.
    cell = BayCell{};
    cell.occupant = container;
    MarkShape(cell, store, container);
    cell.units = 1;
    cell.colourIndex = static_cast<std::int16_t>(ColourOf(store, container, request));
    // selected stays -1 unless the selection is being marked.
    if (request.markSelection) cell.selected = store.QueryMatch(container) ? 1 : 0;
    cell.fullEmpty = FullEmptyOf(store, container);
    const std::string_view id = store.Field(container, FieldContainerId);
    cell.lines[0] = store.Field(container, FieldSlot);
    cell.lines[1] = std::string(LastChars(store.Field(container, FieldDischargePort), 3)) + "/" +
                    std::string(LastChars(store.Field(container, FieldLoadPort), 3));
    cell.lines[2] = id.substr(0, std::min<std::size_t>(4, id.size()));
    // The Id splits after four characters, and leading spaces of the rest are dropped: "ABCU
    // 1234567" gives "ABCU" and "1234567".
    if (id.size() > 4) {
        std::string_view rest = id.substr(4);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        cell.lines[3] = rest;
    }
    // The weight field's leading number is read as kilograms and shown as tonnes.
    cell.lines[4] = TonnesText(LeadingNumber(store.Field(container, FieldWeight)));
    cell.lines[5] = store.Field(container, FieldType);
    cell.lines[6] = store.Field(container, FieldClass);
    cell.lines[7] = store.Field(container, FieldSetting);
}

// A second container in a claimed slot: the cell says so and adds the weights.
void AddUnit(BayCell& cell, const CargoStore& store, int container, double& tonnesSum) {
    // Weights sum in tonnes into the caller's per-slot total. The ports, Id and full/empty mark
    // are wiped and the error text is shown. The class line is replaced by the unit count.
    ++cell.units;
    tonnesSum += LeadingNumber(store.Field(container, FieldWeight)) / 1000;
    cell.lines[1].clear();
    cell.lines[2] = kErrorText;
    cell.lines[3].clear();
    cell.fullEmpty.clear();
    cell.lines[6] = "Units " + std::to_string(cell.units);
    cell.lines[4] = FormatNumber(tonnesSum, "##0.0");
}

// Decides whether an unplaced container counts as hidden. It always does without a side, or when
// its row has no place. With a side, it counts only when its tier belongs to that side, so a hold
// container missing from the deck drawing is not counted there.
bool HiddenOnSide(std::string_view tier, bool rowPlaced, const BayGridRequest& request) {
    if (!request.side) return true;
    if (!rowPlaced) return true;
    return *request.side == BaySide::Deck ? IsDeckTier(tier) : IsHoldTier(tier);
}

void FirstPass(const CargoStore& store, const BayGridRequest& request, BayGrid& grid) {
    const EntryBays bays = SplitEntry(request.entry);
    const auto& index = store.DisplayIndex();
    // Per-slot tonne totals, indexed tier-major like BayGrid's cells.
    std::vector<double> tonnes(static_cast<std::size_t>(grid.Rows() * grid.Tiers()), 0);
    for (int position = request.start; position <= store.ContainerCount(); ++position) {
        const int container = index[position];
        // The index is sorted by bay, so the first container of another bay ends the entry.
        if (!bays.Contains(store.Field(container, FieldBay))) break;
        const std::string_view tier = store.Field(container, FieldTier);
        const int t = CodeIndex(request.tierList, tier);
        const int r = CodeIndex(request.rowList, store.Field(container, FieldRow));
        // A 0 from CodeIndex leaves the container without a cell.
        if (t == 0 || r == 0) {
            if (HiddenOnSide(tier, r != 0, request)) ++grid.hiddenCount;
            continue;
        }
        BayCell& cell = grid.At(r, t);
        double& sum = tonnes[static_cast<std::size_t>((t - 1) * grid.Rows() + (r - 1))];
        // The first container claims the slot; any later one in the same slot turns it into an
        // error cell.
        if (cell.occupant > 0) {
            AddUnit(cell, store, container, sum);
        } else {
            Occupy(cell, store, container, request);
            sum = LeadingNumber(store.Field(container, FieldWeight)) / 1000;
        }
    }
}

// Formats a bay number as three digits, so 2 gives "002".
std::string BayCode(long long bay) {
    char text[24];
    std::snprintf(text, sizeof text, "%03lld", bay);
    return text;
}

void OverlapPass(const CargoStore& store, const BayGridRequest& request, BayGrid& grid) {
    // The bay numbered one below the entry, so entry "003" gives "002". The walk starts at the
    // previous entry's first container.
    const std::string evenBay = BayCode(static_cast<long long>(LeadingNumber(request.entry)) - 1);
    const auto& index = store.DisplayIndex();
    for (int position = request.previousStart; position <= store.ContainerCount(); ++position) {
        const int container = index[position];
        const std::string_view bay = store.Field(container, FieldBay);
        // Bays are sorted, so a bay past the even bay ends the walk and earlier ones are skipped.
        if (bay > evenBay) break;
        if (bay != evenBay) continue;
        const int t = CodeIndex(request.tierList, store.Field(container, FieldTier));
        const int r = CodeIndex(request.rowList, store.Field(container, FieldRow));
        if (t == 0 || r == 0) continue;
        BayCell& cell = grid.At(r, t);
        // A free slot is marked as covered by storing the container number negative. A slot
        // already holding a unit of the entry gets the error text instead.
        if (cell.occupant == 0) {
            cell.occupant = -container;
            MarkShape(cell, store, container);
        } else {
            cell.lines[1] = kErrorText;
            cell.lines[2] = "40' cont";
        }
        // In both cases the colour is taken from the covering container.
        cell.colourIndex = static_cast<std::int16_t>(ColourOf(store, container, request));
    }
}

void MarkBlocked(const CargoStore& store, const BayGridRequest& request, BayGrid& grid) {
    const EntryBays bays = SplitEntry(request.entry);
    for (const BlockedSlot& slot : store.BlockedSlots()) {
        if (!bays.Contains(slot.Bay())) continue;
        const int t = CodeIndex(request.tierList, slot.Tier());
        const int r = CodeIndex(request.rowList, slot.Row());
        if (t == 0 || r == 0) continue;
        BayCell& cell = grid.At(r, t);
        // Blocked is only flagged; an occupant already placed stays in the cell.
        cell.blocked = true;
        cell.blockedReason = slot.reason;
    }
}

}  // namespace

BayGrid::BayGrid(int rows, int tiers)
    : m_rows(rows), m_tiers(tiers), m_cells(static_cast<std::size_t>(rows * tiers)) {}

BayGridRequest SideRequest(std::string_view entry, int start, int previousStart, BaySide side,
                           const BayPlanLists& lists) {
    BayGridRequest request;
    request.entry = entry;
    request.start = start;
    request.previousStart = previousStart;
    request.rowList = lists.rows;
    // rowList and tierList are views into the strings held by lists.
    request.tierList = lists.Tiers(side);
    request.side = side;
    return request;
}

BayGrid FillBayGrid(const CargoStore& store, const BayGridRequest& request) {
    BayGrid grid(CodeCount(request.rowList), CodeCount(request.tierList));
    // A start below 1 gives an empty grid of the right size.
    if (request.start < 1) return grid;
    FirstPass(store, request, grid);
    // Only a single bay can be covered, and only when a previous entry gives a place to start the
    // walk.
    if (IsSingleBay(request.entry) && request.previousStart > 0) OverlapPass(store, request, grid);
    // Blocked marks come last, so they land on cells from both earlier passes.
    MarkBlocked(store, request, grid);
    return grid;
}

// "9'6" reads 9 and is high cube; "8'6" reads 8 and is not.
bool IsHighCube(std::string_view height) { return LeadingNumber(height) > 8; }

}  // namespace quaymark
