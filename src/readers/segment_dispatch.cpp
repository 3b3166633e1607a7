#include <array>
#include <cstdint>

#include "readers/segment_handlers.h"

namespace quaymark {

namespace {

using Handler = int (*)(SegmentContext&);

constexpr std::uint32_t Packed(char a, char b, char c) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c));
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct TagHandler {
    std::uint32_t tag;
    Handler handler;
};

// In the order a 2.x message uses them most: the look-up runs per segment.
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

// In the order a 3.x message uses them most.
constexpr std::array<TagHandler, 26> kVersion3Handlers = {{
    {Packed('L', 'O', 'C'), bpl3LOC},    {Packed('E', 'Q', 'D'), bpl3EQD},
    {Packed('N', 'A', 'D'), bpl3NAD},    {Packed('M', 'E', 'A'), bpl3MEA},
    {Packed('C', 'N', 'T'), bpl3CNT},    {Packed('F', 'T', 'X'), bpl3FTX},
    {Packed('R', 'F', 'F'), bpl3RFF},    {Packed('H', 'A', 'N'), bpl3HAN},
    {Packed('D', 'I', 'M'), bpl3DIM},    {Packed('T', 'M', 'P'), bplTMP},
    {Packed('R', 'N', 'G'), bplRNG},     {Packed('D', 'G', 'S'), bpl3DGS},
    {Packed('A', 'T', 'T'), bpl3ATT},    {Packed('G', 'D', 'S'), bplGDS},
    {Packed('E', 'Q', 'A'), bplEQA},     {Packed('T', 'S', 'R'), bplCounted},
    {Packed('C', 'T', 'A'), bplCounted}, {Packed('C', 'O', 'M'), bplCounted},
    {Packed('U', 'N', 'S'), bpl3UNS},    {Packed('D', 'T', 'M'), bplDTM},
    {Packed('T', 'D', 'T'), bpl3TDT},    {Packed('B', 'G', 'M'), bpl3BGM},
    {Packed('U', 'N', 'B'), bplUNB},     {Packed('U', 'N', 'H'), bplUNH},
    {Packed('U', 'N', 'T'), bpl3UNT},    {Packed('U', 'N', 'Z'), bplUNZ},
}};

template <std::size_t N>
Handler FindIn(const std::array<TagHandler, N>& handlers, std::uint32_t packed) {
    for (const auto& entry : handlers) {
        if (entry.tag == packed) return entry.handler;
    }
    return nullptr;
}

// Handlers are found by their tag, letters matched without regard to case,
// in the table of the message's grammar.
Handler FindHandler(std::string_view tag, BaplieGrammar grammar) {
    if (tag.size() != 3) return nullptr;
    const std::uint32_t packed = Packed(Upper(tag[0]), Upper(tag[1]), Upper(tag[2]));
    return grammar == BaplieGrammar::Version3 ? FindIn(kVersion3Handlers, packed)
                                              : FindIn(kVersion2Handlers, packed);
}

}  // namespace

int RunSegmentHandler(SegmentContext& context) {
    context.CountSegmentRun();
    const auto& elements = context.segment.Elements();
    const std::string_view tag = elements.empty() ? std::string_view() : elements[0];
    const Handler handler = FindHandler(tag, context.grammar);
    return handler ? handler(context) : kHandlerFailed;
}

bool IsHandledSegment(const SegmentContext& context) {
    const auto& elements = context.segment.Elements();
    return elements.size() > 1 && FindHandler(elements[0], context.grammar) != nullptr;
}

}  // namespace quaymark
