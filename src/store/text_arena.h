#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace quaymark {

// Where one text of the store lives in its arena. Empty texts have length 0.
struct TextRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// One growing block of bytes holding every text of a loaded plan. A 14,000
// container plan would otherwise cost hundreds of thousands of small string
// allocations; here the whole plan is one or two large blocks, advised as
// huge pages so that first-touch page faults stay cheap.
class TextArena {
  public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&& other) noexcept { Swap(other); }
    TextArena& operator=(TextArena&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~TextArena();

    void Clear() { m_size = 0; }
    void Reserve(std::size_t bytes);
    std::size_t Size() const { return m_size; }

    std::string_view View(TextRef ref) const {
        return ref.length == 0 ? std::string_view()
                               : std::string_view(m_data + ref.offset, ref.length);
    }
    TextRef Store(std::string_view text);
    // Appends text to ref, in place when ref is the last text of the arena.
    TextRef Append(TextRef ref, std::string_view text);
    TextRef Concat(std::string_view first, std::string_view second);

  private:
    void Swap(TextArena& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    bool Contains(const char* p) const { return p >= m_data && p < m_data + m_size; }
    void Grow(std::size_t needed);

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace quaymark
