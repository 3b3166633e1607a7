// quaymark-isotypes: turns the readable ISO 6346 code table
// (resources/iso_types.txt) into the program's binary "ISOTypes.Dat".
//
//   quaymark-isotypes <iso_types.txt> <ISOTypes.Dat>
//
// The type records are written in the order the look-up needs (type code,
// letters without regard to case), so the program never has to sort them.

#include <cstdio>
#include <string>

#include "platform/file_helpers.h"
#include "store/iso_types_file.h"
#include "store/iso_types_table.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quaymark-isotypes <iso_types.txt> <ISOTypes.Dat>\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string target = argv[2];

    const quaymark::FileRead text = quaymark::ReadFile(source);
    if (!text.Ok()) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), text.error.c_str());
        return 1;
    }
    quaymark::IsoTableParseResult parsed = quaymark::ParseIsoTypesTable(text.bytes);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s, %s\n", source.c_str(), parsed.error.c_str());
        return 1;
    }
    quaymark::SortIsoTypes(parsed.tables.types);

    const quaymark::Outcome written =
        quaymark::WriteFileAtomically(target, quaymark::WriteIsoTypesFile(parsed.tables));
    if (!written.Ok()) {
        std::fprintf(stderr, "%s\n", written.Reason().c_str());
        return 1;
    }
    std::printf("%s: %zu lengths, %zu heights, %zu types\n", target.c_str(),
                parsed.tables.lengths.size(), parsed.tables.heights.size(),
                parsed.tables.types.size());
    return 0;
}
