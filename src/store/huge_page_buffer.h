#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace quaymark {

// Advises the 2 MB pages inside a large block as transparent huge pages: on
// these machines the first touch of a fresh 4 KB page costs 12-17 us, which
// would otherwise dominate the load of a large plan.
void AdviseHugePages(void* data, std::size_t bytes);

// A growable array of trivially copyable records in one realloc'd block, so
// growing a large table is a page remap rather than a copy.
template <typename T>
class HugePageArray {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    HugePageArray() = default;
    HugePageArray(const HugePageArray&) = delete;
    HugePageArray& operator=(const HugePageArray&) = delete;
    HugePageArray(HugePageArray&& other) noexcept { Swap(other); }
    HugePageArray& operator=(HugePageArray&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~HugePageArray() { std::free(m_data); }

    std::size_t size() const { return m_size; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }

    void reserve(std::size_t count) {
        if (count > m_capacity) Reallocate(count);
    }
    // Appends a zero-filled record.
    T& emplace_back() {
        if (m_size == m_capacity) Reallocate(m_capacity < 64 ? 64 : m_capacity + m_capacity / 2);
        std::memset(static_cast<void*>(m_data + m_size), 0, sizeof(T));
        return m_data[m_size++];
    }
    void clear() { m_size = 0; }

  private:
    void Reallocate(std::size_t capacity) {
        auto* data =
            static_cast<T*>(std::realloc(static_cast<void*>(m_data), capacity * sizeof(T)));
        if (data == nullptr) throw std::bad_alloc();
        m_data = data;
        m_capacity = capacity;
        AdviseHugePages(m_data, capacity * sizeof(T));
    }
    void Swap(HugePageArray& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace quaymark
