#pragma once

#include <cstdint>
#include <string_view>

#include "grid/grid.h"
#include "reports/cargo_list_grid.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

inline constexpr std::string_view kContainerDataFormat = ">Item|<Value|>Item|<Value";
// Row data of the row whose value the printed page word-wraps into the empty
// rows below it (the ISO type description).
inline constexpr std::int32_t kWrappedValueRowData = -9999;
inline constexpr std::string_view kCheckDigitErrorMark = "-check digit error!";
inline constexpr std::string_view kNoContainerChosen = "Please click on grid to select container !";

// The container of the current row of the main window's container grid; 0
// when the current row is a header or filter row (the warning above is due).
int ChosenContainer(const Grid& containerGrid);

// The container data sheet of container (1..ContainerCount): 28 rows of label and value
// pairs, the values bold. The window shows it without grid lines.
ListTitles FillContainerDataSheet(const CargoStore& store, const ReferenceData& reference,
                                  int container, Grid& sheet);

}  // namespace quaymark
