#include "readers/line_separator_repair.h"

#include <algorithm>
#include <climits>

namespace quaymark {

namespace {

// The bar moves per block: a tick per 200 bytes would cost more than the copy.
constexpr std::size_t kProgressBlock = 256 * 1024;

int ProgressUnits(std::size_t bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes, INT_MAX));
}

}  // namespace

bool LacksSegmentTerminator(std::string_view bytes) {
    return bytes.substr(0, kSeparatorProbeBytes).find('\'') == std::string_view::npos;
}

RepairedBytes RemoveLineSeparators(std::string_view bytes, bool separatorMode, Progress& progress) {
    RepairedBytes result;
    result.bytes.resize(bytes.size());
    progress.ProgressScale(ProgressUnits(bytes.size()));
    char* out = result.bytes.data();
    std::size_t kept = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kProgressBlock) {
        const std::size_t end = std::min(bytes.size(), start + kProgressBlock);
        for (std::size_t i = start; i < end; ++i) {
            const char c = bytes[i];
            const bool control = static_cast<unsigned char>(c) < 32;
            const bool terminator = separatorMode && c == '\r';
            out[kept] = terminator ? '\'' : c;
            kept += !control || terminator;
        }
        progress.ProgressTo(ProgressUnits(end));
    }
    result.removed = static_cast<std::int64_t>(bytes.size() - kept);
    result.bytes.resize(kept);
    return result;
}

}  // namespace quaymark
