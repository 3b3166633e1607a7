#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// A compared field is named by its column in the plan dump: the container
// fields 0-30, then the dangerous-goods fields as 31-51, each with the caption
// the dump and the exports give it.
inline constexpr int kComparedColumnCount = kFieldCount + kDgFieldCount;

std::string_view ComparedFieldCaption(int column);
std::string_view ComparedFieldText(const CargoStore& store, int container, int column);

// Bay, slot, row and tier follow from the stowage cell: a unit whose cell
// differs has moved, not changed.
bool FollowsFromSlot(int column);

// Every field but those of the slot and the description (a text the reader
// composes from the other fields, worded differently by each grammar).
std::vector<int> DefaultComparedFields();

// A column from what a user typed: its number, its caption or an export's
// dBase name (captions and names without regard to case).
std::optional<int> FindComparedField(std::string_view name);

}  // namespace quaymark
