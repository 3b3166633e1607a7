/*
 * Lists the containers carrying one kind of remark. kKinds maps each RemarkKind, by its int value,
 * to a display name and a container field, and the counts, kind box entries, captions and grid
 * fill all read it. CountRemarks computes the counts, which FillContainerRemarks then places in
 * the remark column's header.
 */
#include "reports/container_remarks.h"

#include "platform/numbers.h"
#include "reports/cargo_list_grid.h"

namespace quaymark {

namespace {

// The last column's header is empty here because the fill replaces it with the kind box entry.
constexpr std::string_view kFormat = "^Slot|<Container Id|^Type|<POL|<POD|<";
constexpr std::array<int, 6> kWidths = {840, 1485, 705, 735, 735, 4740};
constexpr int kRemarkColumn = 5;

struct KindInfo {
    std::string_view name;
    int field;
};
// The order must match the RemarkKind enumerators, since InfoOf indexes this array by enum value.
constexpr std::array<KindInfo, kRemarkKindCount> kKinds = {{
    {"Handling Instructions", FieldHandlingInstructions},
    {"Special Instructions", FieldSpecialInstructions},
    {"Container remark", FieldLoadingRemark},
    {"Description of goods", FieldCommodity},
    {"General Informations", FieldSpecialInformation},
}};

// kind has to be one of the five declared enumerators, because the index is not checked.
const KindInfo& InfoOf(RemarkKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

int RemarkField(RemarkKind kind) { return InfoOf(kind).field; }

// A container counts once for each kind whose field is non-empty, so one container can count
// toward several kinds.
RemarkCounts CountRemarks(const CargoStore& store) {
    RemarkCounts counts{};
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        for (int k = 0; k < kRemarkKindCount; ++k)
            if (!store.Field(c, kKinds[static_cast<std::size_t>(k)].field).empty()) ++counts[k];
    }
    return counts;
}

std::string RemarkKindEntry(RemarkKind kind, const RemarkCounts& counts) {
    return std::string(InfoOf(kind).name) + " [" + IntText(counts[static_cast<std::size_t>(kind)]) +
           "]";
}

std::string ContainerRemarksCaption(const RemarkCounts& counts) {
    // The total is a count of remarks, not containers. Counts {3,0,2,1,0} give "Container Remarks
    // - 6".
    long long sum = 0;
    for (int count : counts) sum += count;
    return "Container Remarks - " + IntText(sum);
}

std::string ContainerRemarksTitle(std::string_view kindEntry) {
    return "Container Remarks - " + std::string(kindEntry);
}

void FillContainerRemarks(const CargoStore& store, RemarkKind kind, const RemarkCounts& counts,
                          HeaderSort& sort, Grid& grid) {
    RedrawPaused paused(grid);
    SetUpListGrid(grid, kFormat, kWidths);
    // The header of column 5 becomes, for example, "Handling Instructions [3]".
    grid.SetTextMatrix(0, kRemarkColumn, RemarkKindEntry(kind, counts));
    const int field = RemarkField(kind);
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const std::string_view remark = store.Field(c, field);
        if (remark.empty()) continue;
        AddListRow(
            grid, c,
            {store.Field(c, FieldSlot), store.Field(c, FieldContainerId), store.Field(c, FieldType),
             store.Field(c, FieldLoadPort), store.Field(c, FieldDischargePort), remark});
    }
    // The sort column is forced to 0, the slot column, while keeping sort's current kind, and sort
    // remembers that column for later clicks.
    sort.Set(0, sort.Kind());
    sort.Apply(grid);
}

}  // namespace quaymark
