/*
 * Maps a segment's three-letter tag to its handler in one of two fixed tables, chosen by the
 * message's grammar, and runs it. Tags are packed into one integer with the letters upper-cased,
 * so each table entry is checked with a single integer compare in a linear scan. RunSegmentHandler
 * counts every run for the free-text mark, checks a 3.x segment's placement before calling its
 * handler, and returns the handler's result or a failure code.
 */
#include <array>
#include <cstdint>

#include "readers/segment_handlers.h"

namespace quaymark {

namespace {

using Handler = int (*)(SegmentContext&);

constexpr std::uint32_t Packed(char a, char b, char c) {
    // "LOC" packs to 0x4C4F43; casting through unsigned char keeps a byte above 127 from
    // sign-extending into the higher bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c));
}

// Only ASCII letters are changed; any other byte stays as it is.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct TagHandler {
    std::uint32_t tag;
    Handler handler;
    // The 2.x entries keep this default, so their placement is never checked.
    Placement where = Placement::Anywhere;
};

// In the order a 2.x message uses them most: the look-up runs per segment.
// 2.x is read order-free: a segment writes into the container it follows.
constexpr std::array<TagHandler, 20> kVersion2Handlers = {{
    {Packed('L', 'O', 'C'), bplLOC}, {Packed('E', 'Q', 'D'), bplEQD},
    {Packed('N', 'A', 'D'), bplNAD}, {Packed('M', 'E', 'A'), bplMEA},
    {Packed('R', 'F', 'F'), bplRFF}, {Packed('F', 'T', 'X'), bplFTX},
    {Packed('D', 'I', 'M'), bplDIM}, {Packed('T', 'M', 'P'), bplTMP},
    {Packed('R', 'N', 'G'), bplRNG}, {Packed('D', 'G', 'S'), bplDGS},
    {Packed('G', 'I', 'D'), bplGID}, {Packed('G', 'D', 'S'), bplGDS},
    {Packed('E', 'Q', 'A'), bplEQA}, {Packed('D', 'T', 'M'), bplDTM},
    {Packed('T', 'D', 'T'), bplTDT}, {Packed('B', 'G', 'M'), bplBGM},
    {Packed('U', 'N', 'B'), bplUNB}, {Packed('U', 'N', 'H'), bplUNH},
    {Packed('U', 'N', 'T'), bplUNT}, {Packed('U', 'N', 'Z'), bplUNZ},
}};

// In the order a 3.x message uses them most, each with its place.
constexpr std::array<TagHandler, 26> kVersion3Handlers = {{
    {Packed('L', 'O', 'C'), bpl3LOC, Placement::StowageOrPort},
    {Packed('E', 'Q', 'D'), bpl3EQD, Placement::Location},
    {Packed('N', 'A', 'D'), bpl3NAD, Placement::HeaderOrUnit},
    {Packed('M', 'E', 'A'), bpl3MEA, Placement::Unit},
    {Packed('C', 'N', 'T'), bpl3CNT},
    {Packed('F', 'T', 'X'), bpl3FTX, Placement::NotAfterLocation},
    {Packed('R', 'F', 'F'), bpl3RFF, Placement::NotAfterLocation},
    {Packed('H', 'A', 'N'), bpl3HAN, Placement::Unit},
    {Packed('D', 'I', 'M'), bpl3DIM, Placement::Unit},
    {Packed('T', 'M', 'P'), bplTMP, Placement::Unit},
    {Packed('R', 'N', 'G'), bplRNG, Placement::Unit},
    {Packed('D', 'G', 'S'), bpl3DGS, Placement::Unit},
    {Packed('A', 'T', 'T'), bpl3ATT, Placement::DangerousGoodsEntry},
    {Packed('G', 'D', 'S'), bplGDS, Placement::Unit},
    {Packed('E', 'Q', 'A'), bplEQA, Placement::Unit},
    {Packed('T', 'S', 'R'), bplCounted, Placement::Unit},
    {Packed('C', 'T', 'A'), bplCounted, Placement::HeaderOrUnit},
    {Packed('C', 'O', 'M'), bplCounted, Placement::HeaderOrUnit},
    {Packed('U', 'N', 'S'), bpl3UNS},
    {Packed('D', 'T', 'M'), bpl3DTM},
    {Packed('T', 'D', 'T'), bpl3TDT},
    {Packed('B', 'G', 'M'), bpl3BGM},
    {Packed('U', 'N', 'B'), bplUNB},
    {Packed('U', 'N', 'H'), bplUNH},
    {Packed('U', 'N', 'T'), bpl3UNT},
    {Packed('U', 'N', 'Z'), bplUNZ},
}};

template <std::size_t N>
const TagHandler* FindIn(const std::array<TagHandler, N>& handlers, std::uint32_t packed) {
    // The first entry with the tag wins.
    for (const auto& entry : handlers) {
        if (entry.tag == packed) return &entry;
    }
    return nullptr;
}

// Handlers are found by their tag, letters matched without regard to case,
// in the table of the message's grammar.
const TagHandler* FindHandler(std::string_view tag, BaplieGrammar grammar) {
    // A tag of any other length, including the empty tag of a segment with no elements, has no
    // handler.
    if (tag.size() != 3) return nullptr;
    const std::uint32_t packed = Packed(Upper(tag[0]), Upper(tag[1]), Upper(tag[2]));
    return grammar == BaplieGrammar::Version3 ? FindIn(kVersion3Handlers, packed)
                                              : FindIn(kVersion2Handlers, packed);
}

}  // namespace

int RunSegmentHandler(SegmentContext& context) {
    // Counted even for an unknown tag, so any segment after an FTX uses up its mark.
    context.CountSegmentRun();
    const auto& elements = context.segment.Elements();
    const std::string_view tag = elements.empty() ? std::string_view() : elements[0];
    const TagHandler* entry = FindHandler(tag, context.grammar);
    if (!entry) return kHandlerFailed;
    // A misplaced segment returns before its handler runs, so nothing of it is written.
    if (entry->where != Placement::Anywhere && !IsPlaced(context, entry->where))
        return kHandlerMisplaced;
    return entry->handler(context);
}

bool IsSegmentOfGrammar(std::string_view tag, BaplieGrammar grammar) {
    // Only the tag is looked up; placement is not checked.
    return FindHandler(tag, grammar) != nullptr;
}

bool IsHandledSegment(const SegmentContext& context) {
    const auto& elements = context.segment.Elements();
    // At least one element must follow the tag, so a bare tag is not taken for a segment.
    return elements.size() > 1 && FindHandler(elements[0], context.grammar) != nullptr;
}

}  // namespace quaymark
