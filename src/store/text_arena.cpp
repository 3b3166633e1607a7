/*
 * Keeps every text in one realloc'd block and hands out offset and length pairs instead of
 * pointers, because the block moves when it grows. Store and Concat copy to the end; Append
 * extends in place when it can. A source view pointing into the arena becomes an offset before any
 * growth and a pointer again after, so texts can be copied from the arena into itself. Clear keeps
 * the block for reuse.
 */
#include "store/text_arena.h"

#include "store/huge_page_buffer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace quaymark {

// Only whole 2 MiB pages inside the block are advised: start rounds up and end rounds down, so
// data at 0x1000 with 5 MiB advises 2 MiB to 4 MiB; a block under 2 MiB is skipped.
void AdviseHugePages(void* data, std::size_t bytes) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (bytes < kHugePage) return;
    auto start = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

TextArena::~TextArena() { std::free(m_data); }

void TextArena::Reserve(std::size_t bytes) {
    if (bytes > m_capacity) Grow(bytes);
}

void TextArena::Grow(std::size_t needed) {
    // Offsets and lengths are 32-bit, so the block never passes UINT32_MAX bytes. Capacity grows
    // by half from at least 4096: needing 10000 from empty goes 4096, 6144, 9216, 13824.
    if (needed > UINT32_MAX) throw std::length_error("plan texts exceed 4 GB");
    std::size_t capacity = m_capacity < 4096 ? 4096 : m_capacity;
    while (capacity < needed) capacity += capacity / 2;
    if (capacity > UINT32_MAX) capacity = UINT32_MAX;
    // realloc moves large blocks with mremap, so growing never copies bytes.
    auto* data = static_cast<char*>(std::realloc(m_data, capacity));
    if (data == nullptr) throw std::bad_alloc();
    m_data = data;
    m_capacity = capacity;
    AdviseHugePages(m_data, m_capacity);
}

TextRef TextArena::Store(std::string_view text) {
    // An empty text takes no bytes and returns the zero ref, which View shows as empty.
    if (text.empty()) return {};
    if (Contains(text.data())) {
        // The source lives in this arena and may move when it grows.
        auto offset = static_cast<std::size_t>(text.data() - m_data);
        if (m_size + text.size() > m_capacity) Grow(m_size + text.size());
        text = std::string_view(m_data + offset, text.size());
    } else if (m_size + text.size() > m_capacity) {
        Grow(m_size + text.size());
    }
    std::memmove(m_data + m_size, text.data(), text.size());
    TextRef ref{static_cast<std::uint32_t>(m_size), static_cast<std::uint32_t>(text.size())};
    m_size += text.size();
    return ref;
}

TextRef TextArena::Append(TextRef ref, std::string_view text) {
    if (text.empty()) return ref;
    if (ref.length == 0) return Store(text);
    // In place only when ref ends the arena and text lies outside it; otherwise both are copied
    // afresh to the end and ref's old bytes stay unused.
    if (ref.offset + ref.length == m_size && !Contains(text.data())) {
        if (m_size + text.size() > m_capacity) Grow(m_size + text.size());
        std::memcpy(m_data + m_size, text.data(), text.size());
        m_size += text.size();
        ref.length += static_cast<std::uint32_t>(text.size());
        return ref;
    }
    return Concat(View(ref), text);
}

TextRef TextArena::Concat(std::string_view first, std::string_view second) {
    // Offsets survive a move of the arena; pointers into it would not.
    auto rebase = [this](std::string_view v, std::size_t& offset) {
        bool inside = Contains(v.data());
        if (inside) offset = static_cast<std::size_t>(v.data() - m_data);
        return inside;
    };
    std::size_t firstOffset = 0, secondOffset = 0;
    bool firstInside = rebase(first, firstOffset);
    bool secondInside = rebase(second, secondOffset);
    std::size_t total = first.size() + second.size();
    if (total == 0) return {};
    if (m_size + total > m_capacity) Grow(m_size + total);
    if (firstInside) first = std::string_view(m_data + firstOffset, first.size());
    if (secondInside) second = std::string_view(m_data + secondOffset, second.size());
    char* out = m_data + m_size;
    std::memmove(out, first.data(), first.size());
    std::memmove(out + first.size(), second.data(), second.size());
    TextRef ref{static_cast<std::uint32_t>(m_size), static_cast<std::uint32_t>(total)};
    m_size += total;
    return ref;
}

}  // namespace quaymark
