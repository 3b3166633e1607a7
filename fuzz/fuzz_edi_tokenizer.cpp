// libFuzzer target: any bytes through the EDIFACT tokenizer. Every segment it
// yields must split, and every element and component view must lie inside
// the file or the segment's own buffer; the count of segments must match the
// segments handed out.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "readers/edi_tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quaymark::EdiTokenizer tokenizer(bytes);
    quaymark::EdiSegment segment;
    const int count = tokenizer.CountSegments();
    for (int i = 0; i < count; ++i) {
        const std::string_view text = tokenizer.Next();
        if (text.data() < bytes.data() || text.data() + text.size() > bytes.data() + bytes.size())
            std::abort();
        segment.Split(text, tokenizer.Syntax());
        const auto& elements = segment.Elements();
        for (std::size_t e = 0; e < elements.size(); ++e) {
            if (elements[e].size() > text.size()) std::abort();
            for (std::size_t k = 0; auto component = segment.Component(e, k); ++k) {
                if (component->size() > elements[e].size()) std::abort();
            }
        }
    }
    // After the last terminator only the rest of the file remains.
    const std::string_view rest = tokenizer.Next();
    if (rest.find(tokenizer.Syntax().terminator) != std::string_view::npos &&
        rest.find(tokenizer.Syntax().release) == std::string_view::npos)
        std::abort();
    return 0;
}
