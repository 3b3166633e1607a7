/*
 * Writes the BAPLIE message header, from UNH up to the first unit, for 2.2 (release 95B) and 3.1
 * (release 13B) from the store's header codes. TimeForVersion moves each date between its format
 * codes with and without the century. Some segments are written even when their code is empty, if
 * the store's header line for that code is set. The two grammars order segments differently: 3.1
 * puts each port's times after its LOC and closes the header with UNS.
 */
#include <array>

#include "writers/message_parts.h"

namespace quaymark {

namespace {

struct FormatPair {
    std::string_view withoutCentury;
    std::string_view withCentury;
    std::size_t length;  // of the value without the century
};
// Each entry pairs a format code without the century with its counterpart, along with the length
// of a value in the shorter form: a 10-character value under 201 gains two digits under 203.
constexpr std::array<FormatPair, 3> kFormats = {
    {{"201", "203", 10}, {"101", "102", 6}, {"301", "303", 13}}};

// Header lines that a segment sets even when its value is empty.
constexpr int kCompiledLine = 13;
constexpr int kCarrierLine = 22;
constexpr int kNationalityLine = 24;

// A two-digit year is of this century below 70, as the date texts read it.
std::string_view CenturyOf(std::string_view value) {
    // Compares the first two characters as text: "69..." gives 20 and "70..." gives 19. A value
    // shorter than two characters gets 19.
    const bool early = value.size() >= 2 && value.substr(0, 2) < "70";
    return early ? "20" : "19";
}

// The times of the port a vessel is in (arrival, departure) and of the next
// one (its arrival): 3.1 gives each port its own.
constexpr std::array<std::string_view, 3> kDepartureTimes = {"178", "133", "136"};
constexpr std::array<std::string_view, 1> kNextPortTimes = {"132"};

void WriteTime(EdiWriter& out, std::string_view qualifier, std::string_view value,
               std::string_view format, bool withCentury) {
    const EdiTime time = TimeForVersion(value, format, withCentury);
    out.Tag("DTM").Components({qualifier, time.value, time.format}).End();
}

template <std::size_t N>
void WriteTimes(EdiWriter& out, const HeaderCodes& codes,
                const std::array<std::string_view, N>& qualifiers, bool withCentury) {
    for (std::string_view qualifier : qualifiers) {
        // A qualifier with no time in the store is skipped, so the array's order, not the plan's,
        // fixes the order of the DTM segments.
        if (const auto* time = codes.FindTime(qualifier))
            WriteTime(out, qualifier, time->value, time->format, withCentury);
    }
}

void WritePort(EdiWriter& out, std::string_view qualifier, std::string_view port) {
    out.Tag("LOC").Element(qualifier).Components({port, "139", "6"}).End();
}

bool IsCallSign(const HeaderCodes& codes) {
    // An empty list code counts as a call sign, as do the code and the name that WriteTransport
    // writes for one.
    return codes.vesselIdList.empty() || codes.vesselIdList == "103" ||
           codes.vesselIdList == "CALLSIGN";
}

void WriteMessageHeader(EdiWriter& out, const HeaderCodes& codes, std::string_view release,
                        std::string_view association) {
    const std::string_view reference =
        codes.messageReference.empty() ? std::string_view("1") : codes.messageReference;
    // An empty reference becomes 1, the same fallback the message trailer uses, so UNH and UNT
    // carry the same reference.
    out.Tag("UNH").Components({reference}).Components({"BAPLIE", "D", release, "UN", association});
    out.End();
}

void WriteTransport(EdiWriter& out, const HeaderCodes& codes, bool carrierGiven,
                    bool nationalityGiven, bool version3) {
    std::string_view list = codes.vesselIdList;
    std::string_view agency = codes.vesselIdAgency;
    // A call sign is rewritten in the target grammar's code; any other list and agency pass
    // through as read.
    if (IsCallSign(codes)) {
        list = version3 ? "CALLSIGN" : "103";
        agency = version3 ? "296" : "";
    }
    // The voyage comes first, then two empty elements before the carrier; End trims any of them
    // left at the end.
    out.Tag("TDT").Element("20").Components({codes.dischargeVoyage}).Empty().Empty();
    if (!carrierGiven) {
        // An empty element keeps the carrier's position for the vessel element that may follow.
        out.Empty();
    } else {
        out.Components({codes.carrier, version3 ? "LINES" : "172", version3 ? "306" : "20"});
    }
    out.Empty().Empty();
    if (!codes.vesselId.empty() || !codes.vesselName.empty()) {
        // Without an id, the list and agency are blanked too, so only the name is written.
        const std::string_view kind = codes.vesselId.empty() ? "" : list;
        const std::string_view from = codes.vesselId.empty() ? "" : agency;
        if (nationalityGiven) {
            // AllComponents keeps an empty nationality when its header line is set, so the
            // trailing component survives as an empty one.
            out.AllComponents(
                {codes.vesselId, kind, from, codes.vesselName, codes.vesselNationality});
        } else {
            out.Components({codes.vesselId, kind, from, codes.vesselName});
        }
    }
    out.End();
}

}  // namespace

EdiTime TimeForVersion(std::string_view value, std::string_view format, bool withCentury) {
    // A value that does not fit its format stays as it came.
    for (const FormatPair& pair : kFormats) {
        // Adding the century: under 101, "240315" becomes "20240315" under 102.
        if (withCentury && format == pair.withoutCentury && value.size() == pair.length)
            return {std::string(CenturyOf(value)) + std::string(value),
                    std::string(pair.withCentury)};
        // Removing the century needs exactly two more characters than the short form: under 102,
        // "20240315" becomes "240315" under 101.
        if (!withCentury && format == pair.withCentury && value.size() == pair.length + 2)
            return {std::string(value.substr(2)), std::string(pair.withoutCentury)};
    }
    // Any other format, or a length that does not match, passes through unchanged.
    return {std::string(value), std::string(format)};
}

void WriteHeader22(EdiWriter& out, const CargoStore& store, NotCarriedTally& notCarried) {
    const HeaderCodes& codes = store.Codes();
    const auto& lines = store.HeaderInfo();
    WriteMessageHeader(out, codes, "95B", "SMDG22");
    // The 3.x document name says full or partial plan; 2.x has no place for it.
    const bool partial = codes.documentName.starts_with("659");
    // The tally words this as one unit, since the count is 1.
    if (partial) notCarried.Count("Partial bayplan (BGM 659) written as a plain one", 1);
    // The document name element stays empty in 2.2.
    out.Tag("BGM").Empty().Element(codes.documentNumber).Element(codes.messageFunction);
    // When the function code was given, even as an empty one, KeepEmpty moves the mark so that End
    // keeps its element.
    if (codes.messageFunctionGiven) out.KeepEmpty();
    out.End();
    // The compiled time is written whenever its header line is set, even when the code is empty.
    if (!lines[kCompiledLine].empty())
        WriteTime(out, "137", codes.compiled, codes.compiledFormat, false);
    WriteTransport(out, codes, !lines[kCarrierLine].empty(), !lines[kNationalityLine].empty(),
                   false);
    if (!codes.departurePort.empty()) WritePort(out, "5", codes.departurePort);
    if (!codes.nextPort.empty()) WritePort(out, "61", codes.nextPort);
    WriteTimes(out, codes, kDepartureTimes, false);
    WriteTimes(out, codes, kNextPortTimes, false);
    // In 2.2, the loading voyage follows the port times; 3.1 places it before the port LOCs.
    if (!codes.loadingVoyage.empty()) out.Tag("RFF").Components({"VON", codes.loadingVoyage}).End();
}

void WriteHeader31(EdiWriter& out, const CargoStore& store, NotCarriedTally&) {
    const HeaderCodes& codes = store.Codes();
    const auto& lines = store.HeaderInfo();
    WriteMessageHeader(out, codes, "13B", "SMDG31");
    // Only a name starting with 658 or 659 passes through; anything else, an empty name included,
    // is written as 658.
    const bool named =
        codes.documentName.starts_with("658") || codes.documentName.starts_with("659");
    out.Tag("BGM");
    if (named) {
        out.Element(codes.documentName);
    } else {
        out.Components({"658"});
    }
    out.Components({codes.documentNumber}).Element(codes.messageFunction);
    if (codes.messageFunctionGiven) out.KeepEmpty();
    // An empty element comes before the status; if the status is empty, End trims both.
    out.Empty().Element(codes.documentStatus).End();
    if (!lines[kCompiledLine].empty())
        WriteTime(out, "137", codes.compiled, codes.compiledFormat, true);
    // A time without its port stays with the message's own dates.
    if (codes.departurePort.empty()) WriteTimes(out, codes, kDepartureTimes, true);
    if (codes.nextPort.empty()) WriteTimes(out, codes, kNextPortTimes, true);
    WriteTransport(out, codes, !lines[kCarrierLine].empty(), !lines[kNationalityLine].empty(),
                   true);
    if (!codes.loadingVoyage.empty()) out.Tag("RFF").Components({"VON", codes.loadingVoyage}).End();
    if (!codes.departurePort.empty()) {
        WritePort(out, "5", codes.departurePort);
        // Here a port's times follow its LOC instead of coming with the message's own dates.
        WriteTimes(out, codes, kDepartureTimes, true);
    }
    if (!codes.nextPort.empty()) {
        WritePort(out, "61", codes.nextPort);
        WriteTimes(out, codes, kNextPortTimes, true);
    }
    // Only 3.1 closes the header with UNS+D.
    out.Tag("UNS").Element("D").End();
}

}  // namespace quaymark
