/*
 * Writes a cargo store into memory as one BAPLIE interchange holding one message: the UNB
 * envelope, a header and units in the chosen grammar, then UNT and UNZ. WriteBaplie starts the
 * segment count after UNB, so the message trailer counts only UNH through UNT. In 3.1, units are
 * grouped by stowage location, at most nine per LOC group, and blocked locations are added as
 * empty groups. In 2.2, each unit is written as its own location group, and blocked locations are
 * only tallied. Whatever a grammar cannot carry is counted in a NotCarriedTally and returned as
 * lines beside the bytes.
 */
#include "writers/baplie_writer.h"

#include <unordered_map>

#include "readers/baplie_grammar.h"
#include "writers/message_parts.h"

namespace quaymark {

namespace {

// A 3.1 location holds at most nine units; more in one place open another
// group of the same location.
constexpr int kUnitsPerLocation = 9;

// Fills a code the store left empty with a default, so the envelope's leading elements are always
// written with a value.
std::string_view Or(std::string_view text, std::string_view otherwise) {
    return text.empty() ? otherwise : text;
}

void WriteInterchangeHeader(EdiWriter& out, const HeaderCodes& codes) {
    // A plan read from no BAPLIE interchange (a colon-record or RKEM file)
    // gets the plainest envelope.
    out.Tag("UNB").Element(Or(codes.syntax, "UNOA:2")).Element(Or(codes.sender, "QUAYMARK"));
    out.Element(Or(codes.recipient, "UNKNOWN")).Element(Or(codes.prepared, "000101:0000"));
    out.Element(Or(codes.controlReference, "1"));
    // The agreement sits four elements after the control reference, so four empty elements keep
    // its position; without an agreement, none are written.
    if (!codes.agreement.empty()) out.Empty().Empty().Empty().Empty().Element(codes.agreement);
    out.End();
}

void WriteInterchangeTrailer(EdiWriter& out, const HeaderCodes& codes) {
    // The interchange holds one message, hence the count of 1; the reference repeats the one UNB
    // used, with the same fallback.
    out.Tag("UNZ").Element("1").Element(Or(codes.controlReference, "1")).End();
}

void WriteMessageTrailer(EdiWriter& out, const HeaderCodes& codes) {
    // Count holds the segments ended since StartCount, which runs just before UNH, and the one
    // added is UNT itself: ten segments from UNH on give UNT+11.
    const int count = out.Count() + 1;  // UNH to UNT, both included
    out.Tag("UNT").Element(std::to_string(count)).Components({Or(codes.messageReference, "1")});
    out.End();
}

// The containers grouped by stowage location, locations in the order their
// first unit comes in the store.
std::vector<std::vector<int>> UnitsByLocation(const CargoStore& store) {
    std::vector<std::vector<int>> locations;
    // Maps each slot text to the index of its group; try_emplace leaves an existing entry alone.
    // For example, slots A, B, A for units 1 to 3 give groups {1,3} then {2}.
    std::unordered_map<std::string_view, std::size_t> indexOf;
    indexOf.reserve(static_cast<std::size_t>(store.ContainerCount()));
    for (int n = 1; n <= store.ContainerCount(); ++n) {
        const auto [at, added] = indexOf.try_emplace(store.Field(n, FieldSlot), locations.size());
        if (added) locations.emplace_back();
        locations[at->second].push_back(n);
    }
    return locations;
}

void WriteLocation31(EdiWriter& out, std::string_view slot) {
    out.Tag("LOC").Element("147").Components({slot, "9711", "5"}).End();
}

void WriteCount31(EdiWriter& out, std::size_t units) {
    out.Tag("CNT").Components({"8", std::to_string(units)}).End();
}

int WriteUnits31(EdiWriter& out, const CargoStore& store, NotCarriedTally& notCarried) {
    int groups = 0;
    for (const std::vector<int>& units : UnitsByLocation(store)) {
        // A location with more than nine units is split into several groups: 20 units give groups
        // of 9, 9 and 2, each with its own LOC and CNT.
        for (std::size_t first = 0; first < units.size(); first += kUnitsPerLocation) {
            const std::size_t end = std::min(units.size(), first + kUnitsPerLocation);
            // Every unit of a group shares the slot, so the first unit's slot names the location.
            WriteLocation31(out, store.Field(units[first], FieldSlot));
            for (std::size_t i = first; i < end; ++i)
                WriteUnit31(out, UnitView(store, units[i]), notCarried);
            WriteCount31(out, end - first);
            ++groups;
        }
    }
    // Blocked locations come after all occupied ones, each as a LOC with an optional reason and
    // blocking unit, and a count of zero; each one adds to the group total.
    for (const BlockedSlot& blocked : store.BlockedSlots()) {
        WriteLocation31(out, blocked.slot);
        if (!blocked.reason.empty())
            out.Tag("FTX")
                .Element("AGW")
                .Empty()
                .Components({blocked.reason, "BLOCKING", "306"})
                .End();
        if (!blocked.blockedBy.empty()) out.Tag("RFF").Components({"EQ", blocked.blockedBy}).End();
        WriteCount31(out, 0);
        ++groups;
    }
    return groups;
}

void WriteUnits22(EdiWriter& out, const CargoStore& store, NotCarriedTally& notCarried) {
    for (int n = 1; n <= store.ContainerCount(); ++n)
        WriteUnit22(out, UnitView(store, n), notCarried);
    // 2.2 has no place for blocked locations, so their number goes to the tally, which ignores a
    // count of zero.
    notCarried.CountLocations("Blocked locations (2.x lists occupied locations only)",
                              static_cast<int>(store.BlockedSlots().size()));
}

}  // namespace

WrittenBaplie WriteBaplie(const CargoStore& store, const BaplieWriteOptions& options) {
    WrittenBaplie written;
    EdiWriter out(options.lineBreaks);
    // About 600 bytes a unit; one allocation for most plans.
    out.Bytes().reserve(static_cast<std::size_t>(store.ContainerCount()) * 640 + 1024);
    NotCarriedTally notCarried;
    const HeaderCodes& codes = store.Codes();
    if (options.serviceAdvice) out.ServiceAdvice();
    WriteInterchangeHeader(out, codes);
    // Counting starts after any UNA and the UNB, so only message segments reach the UNT count.
    out.StartCount();
    if (options.version == BaplieVersion::Version31) {
        WriteHeader31(out, store, notCarried);
        written.locations = WriteUnits31(out, store, notCarried);
    } else {
        WriteHeader22(out, store, notCarried);
        WriteUnits22(out, store, notCarried);
        // In 2.2, each unit is its own location group, so the location count equals the unit
        // count.
        written.locations = store.ContainerCount();
    }
    WriteMessageTrailer(out, codes);
    WriteInterchangeTrailer(out, codes);
    written.units = store.ContainerCount();
    written.notCarried = notCarried.Lines();
    // The buffer is moved out, and the writer is not used after this.
    written.bytes = std::move(out.Bytes());
    return written;
}

BaplieVersion SameVersionAs(std::string_view release) {
    // A release whose grammar is Version3 gives 3.1; any other grammar gives 2.2.
    return GrammarOfRelease(release) == BaplieGrammar::Version3 ? BaplieVersion::Version31
                                                                : BaplieVersion::Version22;
}

std::string_view VersionName(BaplieVersion version) {
    return version == BaplieVersion::Version31 ? "3.1" : "2.2";
}

}  // namespace quaymark
