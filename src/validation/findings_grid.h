#pragma once

#include <vector>

#include "grid/grid.h"
#include "validation/finding.h"

namespace quaymark {

inline constexpr std::string_view kFindingsFormat =
    ">Count|<Rule|>Segment|>Line|<Container|^Slot|<Message";

// The findings grouped by rule in the rules' order: a title row per rule
// that found something (its count, its name and what it looks for), then a
// row per finding with its severity, segment, line, container, slot and
// message.
void FillFindingsGrid(const std::vector<Finding>& findings, Grid& grid);
// The finding a row shows (its index in the list), or -1 for a title row.
int FindingOfRow(const Grid& grid, int row);

}  // namespace quaymark
