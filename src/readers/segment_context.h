#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time_style.h"
#include "readers/baplie_grammar.h"
#include "readers/edi_tokenizer.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// What a segment handler sees: the elements of its segment, the store with
// the current container, and the reader's counters.
class SegmentContext {
  public:
    SegmentContext(CargoStore& store, const ReferenceData& reference,
                   const DateTimeStyle& dateTimeStyle, std::string_view path)
        : store(store), reference(reference), dateTimeStyle(dateTimeStyle), path(path) {}

    CargoStore& store;
    const ReferenceData& reference;
    const DateTimeStyle& dateTimeStyle;
    // The file's name as messages give it.
    std::string_view path;

    EdiSegment segment;  // element 0 is the tag
    EdiSyntax syntax;
    // Chosen per message by UNH; the segments before it read as 2.x.
    BaplieGrammar grammar = BaplieGrammar::Version2;
    // Where a 3.x message is: the location and unit being read.
    Baplie3Position position;
    // The version of the message, as the decode summary names it.
    std::string versionText;
    // Set by UNH for the reader, which then looks at what layout the
    // message's segments follow.
    bool messageStarted = false;
    // Counted for the decode summary.
    int weightsFromVgm = 0;
    int blockedSlots = 0;
    std::int32_t segmentCounter = 0;
    // The number of the segment being read, from 0; each container keeps
    // the one that opened it.
    int segmentIndex = 0;
    // Set by a handler that stops the whole decode, with what to tell the user.
    bool stopRequested = false;
    std::string stopMessage;
    bool breakBulkFound = false;

    std::optional<std::string_view> Element(std::size_t e) const {
        const auto& elements = segment.Elements();
        if (e >= elements.size()) return std::nullopt;
        return elements[e];
    }
    // Component k of element e; an empty element has no components.
    std::optional<std::string_view> Component(std::size_t e, std::size_t k) const {
        return segment.Component(e, k);
    }
    // A number as the file writes it, with a decimal point whatever the
    // file's decimal mark; valid until the next call.
    std::string_view Number(std::string_view text);
    // The element, or an empty text when it is missing.
    std::string_view ElementOrEmpty(std::size_t e) const { return Element(e).value_or(""); }

    // The container that container segments write into (0 before the first).
    int Current() const { return m_current; }
    // Finishes the current container and opens the next one.
    void StartContainer();
    // The weights a unit offers besides the one written at once; the unit
    // takes one of them when it ends (see ResolveWeight).
    WeightCandidates& Weights() { return m_weights; }
    // Ends the decode: the last container is finished.
    void FinishLastContainer();
    // Writes the fields that grow segment by segment into the store.
    void FlushGrowingFields();

    void AppendDescription(std::string_view text) { Growing(FieldDescription) += text; }
    void AppendDescriptionLine(std::string_view text) {
        std::string& description = Growing(FieldDescription);
        description += text;
        description += "\r\n";
    }
    // Puts the line "Break Bulk item" in front of the Description.
    void PrependBreakBulkItemLine() {
        Growing(FieldDescription);
        ++m_breakBulkItemLines;
    }
    // Optional Port and Handling Codes grow too: " / " + port, code after code.
    void AppendField(int field, std::string_view text) { Growing(field) += text; }
    void SetGrowingField(int field, std::string_view text) { Growing(field).assign(text); }

    void SetField(int field, std::string_view text) { store.SetField(m_current, field, text); }
    void SetDgField(int field, std::string_view text) { store.SetDgField(m_current, field, text); }
    std::string_view Field(int field) const { return store.Field(m_current, field); }

    // A free text cut by an apostrophe is decoded again whole each time the
    // next piece is joined to it. The FTX handler marks what the growing
    // fields held before it ran; the reader takes them back to that mark
    // before the joined text is decoded, so each text is appended once.
    void MarkFreeTextStart();
    void TakeBackFreeText();
    // The fields that a free text sets wait here until the text is whole:
    // the store keeps every text it was given, and each join would leave a
    // longer copy behind.
    void SetFreeTextField(int field, std::string_view text) { HoldFreeText(false, field, text); }
    void SetFreeTextDgField(int field, std::string_view text) { HoldFreeText(true, field, text); }
    // Counts the handler runs: the mark holds only for the segment right
    // after the free text.
    void CountSegmentRun() { ++m_segmentRuns; }

  private:
    struct GrowingField {
        int field;
        std::string text;
        bool touched;
    };
    struct GrowingMark {
        std::array<std::size_t, 3> sizes{};
        std::array<bool, 3> touched{};
        int breakBulkItemLines = 0;
        std::uint64_t segmentRun = 0;
    };
    struct HeldText {
        bool dgField;
        int field;
        std::string text;
    };
    std::string& Growing(int field);
    // Gives the ending unit the weight of its grammar's rule and says where
    // it came from.
    void ResolveWeight();
    void HoldFreeText(bool dgField, int field, std::string_view text);
    void StoreHeldFreeText();

    int m_current = 0;
    // Fields of the current container that segments append to are kept here
    // until the container ends: appending in the store would copy the whole
    // text each time, quadratic for a container with thousands of segments.
    std::array<GrowingField, 3> m_growing{{{FieldDescription, {}, false},
                                           {FieldOptionalPort, {}, false},
                                           {FieldHandlingCodes, {}, false}}};
    // Each piece of a break-bulk item puts a line in front of the Description;
    // the lines are counted and put there once when the container ends, as a
    // long run of pieces would otherwise copy the whole text each time.
    int m_breakBulkItemLines = 0;
    std::uint64_t m_segmentRuns = 0;
    WeightCandidates m_weights;
    std::string m_number;
    std::optional<GrowingMark> m_freeTextMark;
    std::vector<HeldText> m_heldFreeText;
};

// Runs the handler of the segment in context.elements. Returns 0 for success
// and -1 when no handler exists for the tag or the handler failed.
int RunSegmentHandler(SegmentContext& context);
// True when context.elements begin with a tag that has a handler and go on
// after a "+": a segment of its own, even when its handler failed.
bool IsHandledSegment(const SegmentContext& context);

}  // namespace quaymark
