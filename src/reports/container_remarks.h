#pragma once

#include <array>
#include <string>
#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "store/cargo_store.h"

namespace quaymark {

// The remark kinds of the remarks window, in the order of its kind box.
enum class RemarkKind : int { Handling, Special, Loading, Goods, General };
inline constexpr int kRemarkKindCount = 5;

// The container field a remark kind lists.
int RemarkField(RemarkKind kind);

// How many containers carry each kind of remark, in RemarkKind order.
using RemarkCounts = std::array<int, kRemarkKindCount>;
RemarkCounts CountRemarks(const CargoStore& store);

// The kind box entry of a kind: its name and count, "Handling Instructions [3]".
std::string RemarkKindEntry(RemarkKind kind, const RemarkCounts& counts);

// "Container Remarks - " and the number of remarks of every kind.
std::string ContainerRemarksCaption(const RemarkCounts& counts);
// The printed title: "Container Remarks - " and the kind box entry.
std::string ContainerRemarksTitle(std::string_view kindEntry);

// The containers, in table order, whose field of the kind is not empty, with
// slot, id, type, ports and the remark; the remark column's head is the kind
// box entry. Sorted by slot in the order sort keeps, which then remembers
// column 0.
void FillContainerRemarks(const CargoStore& store, RemarkKind kind, const RemarkCounts& counts,
                          HeaderSort& sort, Grid& grid);

}  // namespace quaymark
