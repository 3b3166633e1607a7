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

constexpr std::array<TagHandler, 20> kHandlers = {{
    {Packed('U', 'N', 'B'), bplUNB}, {Packed('U', 'N', 'H'), bplUNH},
    {Packed('B', 'G', 'M'), bplBGM}, {Packed('D', 'T', 'M'), bplDTM},
    {Packed('R', 'F', 'F'), bplRFF}, {Packed('N', 'A', 'D'), bplNAD},
    {Packed('L', 'O', 'C'), bplLOC}, {Packed('G', 'I', 'D'), bplGID},
    {Packed('G', 'D', 'S'), bplGDS}, {Packed('F', 'T', 'X'), bplFTX},
    {Packed('M', 'E', 'A'), bplMEA}, {Packed('D', 'I', 'M'), bplDIM},
    {Packed('T', 'M', 'P'), bplTMP}, {Packed('R', 'N', 'G'), bplRNG},
    {Packed('E', 'Q', 'D'), bplEQD}, {Packed('E', 'Q', 'A'), bplEQA},
    {Packed('D', 'G', 'S'), bplDGS}, {Packed('T', 'D', 'T'), bplTDT},
    {Packed('U', 'N', 'T'), bplUNT}, {Packed('U', 'N', 'Z'), bplUNZ},
}};

// Handlers are found by their tag, letters matched without regard to case.
Handler FindHandler(std::string_view tag) {
    if (tag.size() != 3) return nullptr;
    const std::uint32_t packed = Packed(Upper(tag[0]), Upper(tag[1]), Upper(tag[2]));
    for (const auto& entry : kHandlers) {
        if (entry.tag == packed) return entry.handler;
    }
    return nullptr;
}

}  // namespace

int RunSegmentHandler(SegmentContext& context) {
    context.CountSegmentRun();
    const std::string_view tag =
        context.elements.empty() ? std::string_view() : context.elements[0];
    const Handler handler = FindHandler(tag);
    return handler ? handler(context) : kHandlerFailed;
}

bool IsHandledSegment(const SegmentContext& context) {
    return context.elements.size() > 1 && FindHandler(context.elements[0]) != nullptr;
}

}  // namespace quaymark
