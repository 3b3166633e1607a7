/*
 * Builds the container type summary. SetUpContainerTypeSummaryGrid draws the empty labelled table.
 * FillContainerTypeSummary counts containers into a 21 × 6 array before writing it into the grid.
 * Each counted container adds one unit to its Full or Empty column and its rounded weight to
 * Weight. It does so once in a length row, once in a group row, and in any of the high cube, OOG,
 * class and break bulk rows it matches. Total, the totals row and Av.Weight are derived from those
 * counts.
 */
#include "statistics/container_type_summary.h"

#include <array>
#include <cstdint>

#include "platform/numbers.h"

namespace quaymark {

namespace {

constexpr std::string_view kFormat = "<|^Full|^Empty|^Total|>Weight|>Av.Weight";
constexpr std::array<std::string_view, kTypeSummaryRows> kLabels = {"",
                                                                    "20FT",
                                                                    "40FT",
                                                                    "45FT",
                                                                    "Other",
                                                                    "Total",
                                                                    "",
                                                                    "Highcube",
                                                                    "OOG",
                                                                    "Class",
                                                                    "Break Bulk",
                                                                    "GP-General",
                                                                    "VH-Ventilated",
                                                                    "BK-Bulk",
                                                                    "BU-Bulk",
                                                                    "RF-Reefer",
                                                                    "UT-Open top",
                                                                    "FL-Flat",
                                                                    "PL-Platform",
                                                                    "TK-Tank",
                                                                    "SN-Unassigned"};
// The match key of each row, as the program has always split its key text.
constexpr std::array<std::string_view, kTypeSummaryRows> kKeys = {
    "",   "20", "40", "45", "Other", "##", "##", "9'6", "OOG", "",  "",
    "GP", "VH", "BK", "BU", "RF",    "UT", "FL", "PL",  "TK",  "SN"};
constexpr std::array<int, kTypeSummaryCols> kWidths = {1200, 735, 735, 735, 1200, 1000};
constexpr int kRowHeight = 350;
constexpr std::uint32_t kTotalsBack = 0xFFFFC0;  // RGB (192, 255, 255)

// Column and row indices into Counts and the grid; they follow the order of kFormat's heads and of
// kLabels.
constexpr int kFull = 1;
constexpr int kEmpty = 2;
constexpr int kTotal = 3;
constexpr int kWeight = 4;
constexpr int kAverage = 5;
constexpr int kOtherLength = 4;
constexpr int kHighCube = 7;
constexpr int kOog = 8;
constexpr int kClass = 9;
constexpr int kBreakBulk = 10;
constexpr int kFirstGroup = 11;
constexpr int kUnassigned = 20;

using Counts = std::array<std::array<long long, kTypeSummaryCols>, kTypeSummaryRows>;

// Only rows 1 to 3 are searched, so any size but 20, 40 or 45 lands in Other.
int LengthRow(std::string_view size) {
    for (int row = 1; row < kOtherLength; ++row)
        if (kKeys[static_cast<std::size_t>(row)] == size) return row;
    return kOtherLength;
}

// Rows 11 to 19 are searched; any other group, "SN" included, falls to row 20.
int GroupRow(std::string_view group) {
    for (int row = kFirstGroup; row < kUnassigned; ++row)
        if (kKeys[static_cast<std::size_t>(row)] == group) return row;
    return kUnassigned;
}

void CountContainer(const CargoStore& store, int c, Counts& counts) {
    // Loaded status MT means empty; anything else counts as full.
    const int col = store.Field(c, FieldLoaded) == "MT" ? kEmpty : kFull;
    // Weight is rounded per container, so the Weight column sums whole numbers.
    const long long weight = RoundHalfEven(LeadingNumber(store.Field(c, FieldWeight)));
    auto add = [&](int row) {
        counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] += 1;
        counts[static_cast<std::size_t>(row)][kWeight] += weight;
    };
    add(LengthRow(store.Field(c, FieldSize)));
    const std::string_view height = store.Field(c, FieldHeight);
    if (height == kKeys[kHighCube]) add(kHighCube);
    if (height == kKeys[kOog]) add(kOog);
    if (!store.Field(c, FieldClass).empty()) add(kClass);
    const std::string_view group = store.Field(c, FieldGroupType);
    // A "Bulk" group counts in Break Bulk and, matching none of the group keys, also in
    // SN-Unassigned.
    if (group == "Bulk") add(kBreakBulk);
    add(GroupRow(group));
}

}  // namespace

void SetUpContainerTypeSummaryGrid(Grid& grid) {
    grid.SetRedraw(false);
    grid.SetRows(0);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(kFormat);
    grid.SetRows(kTypeSummaryRows);
    grid.SetFixedCols(1);
    for (int col = 0; col < kTypeSummaryCols; ++col)
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
    for (int row = 0; row < kTypeSummaryRows; ++row) {
        grid.SetRowHeight(row, kRowHeight);
        if (row > 0) grid.SetTextMatrix(row, 0, kLabels[static_cast<std::size_t>(row)]);
    }
    for (int col = 1; col < kTypeSummaryCols; ++col)
        grid.SetCellBackColor(kTypeSummaryTotalRow, col, kTotalsBack);
    for (int row = 1; row < kTypeSummaryRows; ++row)
        grid.SetCellBackColor(row, kTotal, kTotalsBack);
    grid.SetRedraw(true);
}

void FillContainerTypeSummary(const CargoStore& store, const std::optional<std::string>& carrier,
                              Grid& grid) {
    // A grid of another shape is laid out first, so Fill can be called on a fresh grid.
    if (grid.Rows() != kTypeSummaryRows || grid.Cols() != kTypeSummaryCols)
        SetUpContainerTypeSummaryGrid(grid);
    Counts counts{};
    // Container numbers start at 1; without a carrier every container is counted.
    for (int c = 1; c <= store.ContainerCount(); ++c)
        if (!carrier || store.Field(c, FieldCarrier) == *carrier) CountContainer(store, c, counts);
    // The totals row then sums columns Full to Weight over rows 1 to 4 only, so the gap and
    // feature rows never enter it.
    for (auto& row : counts) row[kTotal] = row[kFull] + row[kEmpty];
    for (int col = kFull; col <= kWeight; ++col)
        for (int row = 1; row < kTypeSummaryTotalRow; ++row)
            counts[kTypeSummaryTotalRow][static_cast<std::size_t>(col)] +=
                counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // Example: a row of 3 containers weighing 37000 in all gets 37000 / 3 = 12333.33, rounded to
    // 12333; rows with no container keep 0.
    for (auto& row : counts)
        if (row[kTotal] > 0)
            row[kAverage] =
                RoundHalfEven(static_cast<double>(row[kWeight]) / static_cast<double>(row[kTotal]));

    grid.SetRedraw(false);
    for (int row = 1; row < kTypeSummaryRows; ++row) {
        for (int col = 1; col < kTypeSummaryCols; ++col) {
            const long long value =
                counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            std::string text;
            // Zero cells stay empty; columns before Weight show counts, while Weight and Av.Weight
            // go through TonnesText.
            if (value > 0)
                text = col < kWeight ? IntText(value) : TonnesText(static_cast<double>(value));
            grid.SetTextMatrix(row, col, text);
        }
    }
    grid.SetRedraw(true);
}

std::string ContainerTypeSummaryTitle(std::string_view operatorText) {
    return "Containers Summary - Operator :  " + std::string(operatorText);
}

}  // namespace quaymark
