// libFuzzer target: any bytes as ISOTypes.Dat. Beyond not crashing, a file
// that loads must write back to tables that load the same, and every type
// code must be found by the look-up.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/iso_types_file.h"
#include "store/reference_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quaymark::ReferenceData reference;
    quaymark::ReferenceLoadResult result = reference.LoadIsoTypesFromBytes(bytes);
    if (!result.Ok()) {
        if (reference.TypeUpperBound() != 0 || reference.LengthUpperBound() != -1) __builtin_trap();
        return 0;
    }

    for (const quaymark::IsoTypeEntry& type : reference.Types()) {
        int found = reference.FindISOTypes(type.typeCode);
        if (found < 0 ||
            quaymark::CompareTypeCodes(reference.Type(found).typeCode, type.typeCode) != 0) {
            __builtin_trap();
        }
    }
    reference.DescribeIsoCode(bytes.substr(bytes.size() > 4 ? bytes.size() - 4 : 0));

    const quaymark::Result<quaymark::IsoTables> tables = quaymark::ReadIsoTypesFile(bytes);
    if (!tables.Ok()) __builtin_trap();
    const quaymark::Result<quaymark::IsoTables> again =
        quaymark::ReadIsoTypesFile(quaymark::WriteIsoTypesFile(tables.Value()));
    if (!again.Ok() || again->lengths.size() != tables->lengths.size() ||
        again->heights.size() != tables->heights.size() ||
        again->types.size() != tables->types.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < tables->types.size(); ++i) {
        if (again.Value().types[i].description != tables->types[i].description) __builtin_trap();
    }
    return 0;
}
