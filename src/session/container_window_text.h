#pragma once

#include <string>

#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// The container description window (ShowContainer) that the bay plans and the
// data checks open for one container: its caption, Slot + " - " + number.
std::string ContainerWindowCaption(const CargoStore& store, int number);
// Its text: identity, temperature, ports, dangerous goods, the Description
// lines after the stowage-cell line, and what the ISO type code means. Lines
// end in CR LF; the ISO description at the end has no line end.
std::string ContainerWindowText(const CargoStore& store, const ReferenceData& reference,
                                int number);

}  // namespace quaymark
