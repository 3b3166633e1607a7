#include "readers/line_separator_repair.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace quaymark {

namespace {

// The bar moves per block: a tick per 200 bytes would cost more than the copy.
constexpr std::size_t kProgressBlock = 256 * 1024;

int ProgressUnits(std::size_t bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes, INT_MAX));
}

// Control bytes are a few in a line: eight bytes at a time are tested for one
// (the high bit of each byte below 32 is set, none of the others) and copied
// whole when they hold none.
constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr std::uint64_t HasControlByte(std::uint64_t word) {
    return (word - kEachByte * 32) & ~word & kHighBits;
}

class ControlByteFilter {
  public:
    ControlByteFilter(char* out, bool separatorMode) : m_out(out), m_separatorMode(separatorMode) {}

    void Copy(const char* in, std::size_t size) {
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, in + i, 8);
            if (HasControlByte(word) == 0) {
                std::memcpy(m_out + m_kept, &word, 8);
                m_kept += 8;
                m_afterCr = false;
                continue;
            }
            for (std::size_t k = i; k < i + 8; ++k) CopyByte(in[k]);
        }
        for (; i < size; ++i) CopyByte(in[i]);
    }
    std::size_t Kept() const { return m_kept; }

  private:
    // In separator mode a line break of any kind (CR LF, LF or CR) becomes
    // one terminator: the LF of a CR LF goes with its CR.
    void CopyByte(char c) {
        const bool control = static_cast<unsigned char>(c) < 32;
        const bool lineBreak = c == '\r' || (c == '\n' && !m_afterCr);
        const bool terminator = m_separatorMode && lineBreak;
        m_out[m_kept] = terminator ? '\'' : c;
        m_kept += !control || terminator;
        m_afterCr = c == '\r';
    }

    char* m_out;
    bool m_separatorMode;
    bool m_afterCr = false;
    std::size_t m_kept = 0;
};

}  // namespace

bool LacksSegmentTerminator(std::string_view bytes) {
    return bytes.substr(0, kSeparatorProbeBytes).find('\'') == std::string_view::npos;
}

RepairedBytes RemoveLineSeparators(std::string_view bytes, bool separatorMode, Progress& progress) {
    RepairedBytes result;
    result.bytes.resize(bytes.size());
    progress.ProgressScale(ProgressUnits(bytes.size()));
    ControlByteFilter filter(result.bytes.data(), separatorMode);
    for (std::size_t start = 0; start < bytes.size(); start += kProgressBlock) {
        const std::size_t end = std::min(bytes.size(), start + kProgressBlock);
        filter.Copy(bytes.data() + start, end - start);
        progress.ProgressTo(ProgressUnits(end));
    }
    const std::size_t kept = filter.Kept();
    result.removed = static_cast<std::int64_t>(bytes.size() - kept);
    result.bytes.resize(kept);
    return result;
}

}  // namespace quaymark
