/*
 * Handles the interchange and message header segments of a BAPLIE decode, UNB through TDT plus the
 * UNT and UNZ trailers. Each handler copies elements into the store's raw HeaderCodes and, for
 * display, into numbered HeaderInfo lines made of a label plus the value; an absent element leaves
 * both the code and the line as they were. UNH picks the grammar and resets the position for each
 * message, and UNH, BGM, DTM, RFF and TDT each bump segmentCounter so that UNT can compare it with
 * the declared count.
 */
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "readers/baplie_grammar.h"
#include "readers/edi_date_time.h"
#include "readers/segment_handlers.h"
#include "readers/segment_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quaymark {

namespace {

std::string& Header(SegmentContext& c, int entry) { return c.store.HeaderInfo()[entry]; }

void Keep(std::string& code, std::optional<std::string_view> value) {
    if (value) code.assign(*value);
}

void SetHeader(SegmentContext& c, int entry, std::string_view label,
               std::optional<std::string_view> value) {
    if (value) Header(c, entry) = std::string(label) + std::string(*value);
}

std::string DateText(SegmentContext& c, std::string_view value, std::string_view format) {
    return FormatEdiDateTime(value, format, c.dateTimeStyle);
}

// The time of preparation as a value and its format code: the date is
// CCYYMMDD at syntax level 4 and YYMMDD before it, the time HHMM after a colon.
struct PreparationTime {
    std::string value;
    std::string_view format;
};

// CCYYMMDD:HHMM gives CCYYMMDDHHMM with format 203 and CCYYMMDD alone gives 102; any other length
// is taken as YYMMDD plus the last four characters as HHMM, so YYMMDD:HHMM gives YYMMDDHHMM with
// 201.
PreparationTime ReadPreparationTime(std::string_view prepared) {
    const std::string_view date = prepared.substr(0, prepared.find(':'));
    if (date.size() == 8) {
        // min covers the case without a colon, where date.size() + 1 would pass the end and substr
        // would throw.
        const std::string_view time = prepared.substr(std::min(prepared.size(), date.size() + 1));
        return {std::string(date) + std::string(time), time.empty() ? "102" : "203"};
    }
    std::string value(prepared.substr(0, 6));
    value += prepared.substr(prepared.size() >= 4 ? prepared.size() - 4 : 0);
    return {value, "201"};
}

}  // namespace

// UNB lies outside the message, so it does not bump segmentCounter; the UNT count covers only UNH
// through UNT.
int bplUNB(SegmentContext& c) {
    HeaderCodes& codes = c.store.Codes();
    Keep(codes.syntax, c.Element(1));
    Keep(codes.sender, c.Element(2));
    Keep(codes.recipient, c.Element(3));
    Keep(codes.prepared, c.Element(4));
    Keep(codes.controlReference, c.Element(5));
    Keep(codes.agreement, c.Element(10));
    SetHeader(c, 0, "Sender : ", c.Element(2));
    SetHeader(c, 1, "Recipient : ", c.Element(3));
    if (auto prepared = c.Element(4)) {
        const PreparationTime time = ReadPreparationTime(*prepared);
        std::string date = DateText(c, time.value, time.format);
        if (!date.empty()) Header(c, 2) = "Time of preparation : " + date;
    }
    SetHeader(c, 3, "Control reference : ", c.Element(5));
    SetHeader(c, 4, "Communication agreement : ", c.Element(10));
    return 0;
}

int bplUNH(SegmentContext& c) {
    ++c.segmentCounter;
    std::string_view type = c.Component(2, 0).value_or("");
    // A wrong type only requests the stop; the rest of this UNH is still read, so its codes and
    // header lines are kept.
    if (!EqualsNoCase(type, "BAPLIE")) {
        c.stopMessage = "File : " + std::string(c.path) + "\r\n" + "is not BAPLIE file!" +
                        " Type identifier is : " + std::string(type) + "\r\n" +
                        "Decoding is stopped.";
        c.stopRequested = true;
    }
    const std::string_view release = c.Component(2, 2).value_or("");
    // Chosen per message from the release component, so an interchange whose messages name
    // different releases is read message by message.
    c.grammar = GrammarOfRelease(release);
    c.messageStarted = true;
    c.position = {};
    c.versionText =
        BaplieVersionText(c.Component(2, 1).value_or(""), release, c.Component(2, 4).value_or(""));
    HeaderCodes& codes = c.store.Codes();
    Keep(codes.messageReference, c.Element(1));
    Keep(codes.version, c.Component(2, 1));
    codes.release.assign(release);
    Keep(codes.association, c.Component(2, 4));
    SetHeader(c, 5, "Message reference number : ", c.Element(1));
    SetHeader(c, 6, "Message type identifier : ", c.Component(2, 0));
    SetHeader(c, 7, "Message type version No : ", c.Component(2, 1));
    SetHeader(c, 8, "Message type release number : ", c.Component(2, 2));
    SetHeader(c, 9, "Controling agency : ", c.Component(2, 3));
    SetHeader(c, 10, "Association assigned code : ", c.Component(2, 4));
    return 0;
}

int bplBGM(SegmentContext& c) {
    ++c.segmentCounter;
    HeaderCodes& codes = c.store.Codes();
    Keep(codes.documentName, c.Element(1));
    Keep(codes.documentNumber, c.Element(2));
    Keep(codes.messageFunction, c.Element(3));
    // Records whether element 3 was present at all, since Keep leaves messageFunction holding any
    // earlier value when it is absent.
    codes.messageFunctionGiven = c.Element(3).has_value();
    Keep(codes.documentStatus, c.Element(5));
    SetHeader(c, 11, "Document number : ", c.Element(2));
    if (auto code = c.Element(3))
        Header(c, 12) = "Message type : " + std::string(MessageFunctionText(*code));
    return 0;
}

int bplDTM(SegmentContext& c) {
    ++c.segmentCounter;
    auto qualifier = c.Component(1, 0);
    if (!qualifier) return 0;
    std::string_view value = c.Component(1, 1).value_or("");
    std::string date = DateText(c, value, c.Component(1, 2).value_or(""));
    if (*qualifier == "137") {
        c.store.Codes().compiled.assign(value);
        c.store.Codes().compiledFormat.assign(c.Component(1, 2).value_or(""));
        Header(c, 13) = "Message compilation time : " + date;
        Header(c, 27) = std::string(value);
    } else if (*qualifier == "133" || *qualifier == "136" || *qualifier == "132" ||
               *qualifier == "178") {
        c.store.Codes().SetTime(*qualifier, value, c.Component(1, 2).value_or(""));
    }
    if (*qualifier == "133") {
        Header(c, 19) = "Estimated time of departure : " + date;
    } else if (*qualifier == "136") {
        Header(c, 20) = "Departure time : " + date;
    } else if (*qualifier == "132") {
        Header(c, 16) = "Estimated time of arrival : " + date;
    } else if (*qualifier == "178") {
        Header(c, 17) = "Actual time of arrival : " + date;
    }
    return 0;
}

int bplRFF(SegmentContext& c) {
    ++c.segmentCounter;
    // A missing first element fails the segment, while an unknown qualifier is accepted and
    // ignored.
    if (!c.Element(1)) return kHandlerFailed;
    std::string_view qualifier = c.Component(1, 0).value_or("");
    if (qualifier != "VON" && qualifier != "ET") return 0;
    auto reference = c.Component(1, 1);
    if (!reference) return kHandlerFailed;
    if (qualifier == "VON") {
        Header(c, 26) = "Loading voyage number : " + std::string(*reference);
        c.store.Codes().loadingVoyage.assign(*reference);
    } else {
        c.SetField(FieldLeadingCell, *reference);
    }
    return 0;
}

int bplTDT(SegmentContext& c) {
    ++c.segmentCounter;
    HeaderCodes& codes = c.store.Codes();
    Keep(codes.dischargeVoyage, c.Element(2));
    Keep(codes.carrier, c.Component(5, 0));
    // All five vessel codes are reassigned together when element 8 is present, so a missing
    // component clears the value an earlier TDT left.
    if (c.Element(8)) {
        codes.vesselId.assign(c.Component(8, 0).value_or(""));
        codes.vesselIdList.assign(c.Component(8, 1).value_or(""));
        codes.vesselIdAgency.assign(c.Component(8, 2).value_or(""));
        codes.vesselName.assign(c.Component(8, 3).value_or(""));
        codes.vesselNationality.assign(c.Component(8, 4).value_or(""));
    }
    SetHeader(c, 15, "Discharge voyage number : ", c.Element(2));
    SetHeader(c, 22, "Carrier code : ", c.Component(5, 0));
    if (auto id = c.Component(8, 0)) {
        auto codeList = c.Component(8, 1);
        Header(c, 23) =
            (!codeList || *codeList == "103" ? "Vessel call sign : " : "Id of transport: ") +
            std::string(*id);
    }
    SetHeader(c, 24, "Nationality of transport : ", c.Component(8, 4));
    SetHeader(c, 25, "Vessel name : ", c.Component(8, 3));
    return 0;
}

int bplUNT(SegmentContext& c) {
    auto declared = c.Element(1);
    if (!declared) return kHandlerFailed;
    // Declared minus decoded segments: the "Error lines" of the decode summary.
    double difference =
        std::fabs(static_cast<double>(c.segmentCounter) + 1 - LeadingNumber(*declared));
    // The +1 counts the UNT itself, which has no counter step: 41 counted from UNH on with 42
    // declared gives 0. The absolute value makes a shortfall and an excess both positive, and
    // anything past the int32 range fails before the cast.
    if (difference > std::numeric_limits<std::int32_t>::max()) return kHandlerFailed;
    // From here segmentCounter holds the difference, not the count.
    c.segmentCounter = static_cast<std::int32_t>(RoundHalfEven(difference));
    return 0;
}

// UNZ lies outside any message and carries nothing this reader keeps.
int bplUNZ(SegmentContext&) { return 0; }

}  // namespace quaymark
