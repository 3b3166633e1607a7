#pragma once

#include "store/cargo_store.h"
#include "writers/edi_writer.h"
#include "writers/not_carried.h"
#include "writers/unit_view.h"

namespace quaymark {

// The header of each grammar, from UNH to the last segment before the units,
// from the store's header codes and, where a code was there but empty, its
// header lines.
void WriteHeader22(EdiWriter& out, const CargoStore& store, NotCarriedTally& notCarried);
void WriteHeader31(EdiWriter& out, const CargoStore& store, NotCarriedTally& notCarried);

// A 2.2 location group: the stowage location and its one unit.
void WriteUnit22(EdiWriter& out, const UnitView& unit, NotCarriedTally& notCarried);
// A 3.1 equipment group (EQD to its dangerous goods), inside a location.
void WriteUnit31(EdiWriter& out, const UnitView& unit, NotCarriedTally& notCarried);

// A date or time in the form the target grammar's manual asks for: 3.1 with
// the century (203, 102, 303), 2.2 without it (201, 101, 301).
struct EdiTime {
    std::string value;
    std::string format;
};
EdiTime TimeForVersion(std::string_view value, std::string_view format, bool withCentury);

}  // namespace quaymark
