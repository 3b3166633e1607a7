/*
 * Orders the key texts of a grid column for the grid's sorts, and compares texts without regard to
 * case. GridNumber decides which keys count as numbers. GenericOrder sorts the numbers and the
 * texts apart and then merges them, while the case-free kind sorts positions with CompareNoCase
 * over the folding table kFold. Every sort returns positions into the keys and is stable, so equal
 * keys keep their input order.
 */
#include "grid/grid_sort.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quaymark {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Starts from the identity mapping, so every byte not named afterwards folds to itself; capitals
// are then mapped 32 up to their lower-case partners, as FoldCase describes.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 32);
    table[0x8A] = 0x9A;
    table[0x8C] = 0x9C;
    table[0x8E] = 0x9E;
    table[0x9F] = 0xFF;
    return table;
}

// Built once at compile time, so folding a byte is a single table lookup.
constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

bool LessNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; }

struct NumberKey {
    double value;
    std::uint32_t position;
};

// Splits the positions into numbers and texts in one pass, sorts each run stably in the requested
// direction, then merges the runs by bytes. Ascending over "10", "5a", "9" gives numbers 9, 10 and
// the text "5a". "5a" is byte-less than "9", so the order is "5a", "9", "10".
std::vector<std::uint32_t> GenericOrder(const std::vector<std::string_view>& keys,
                                        bool descending) {
    std::vector<NumberKey> numbers;
    std::vector<std::uint32_t> texts;
    numbers.reserve(keys.size());
    texts.reserve(keys.size());
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        if (const auto value = GridNumber(keys[i]))
            numbers.push_back({*value, i});
        else
            texts.push_back(i);
    }
    // before(a, b): a goes first in the requested direction.
    const auto textBefore = [&](std::string_view a, std::string_view b) {
        return descending ? b < a : a < b;
    };
    std::stable_sort(numbers.begin(), numbers.end(), [&](const NumberKey& a, const NumberKey& b) {
        return descending ? b.value < a.value : a.value < b.value;
    });
    std::stable_sort(texts.begin(), texts.end(), [&](std::uint32_t a, std::uint32_t b) {
        return textBefore(keys[a], keys[b]);
    });

    // A number and a text never have equal bytes, so the merge needs no tie rule.
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    std::size_t n = 0;
    std::size_t t = 0;
    while (n < numbers.size() && t < texts.size()) {
        // When the text does not go first, the number is taken. Once either run is used up, the
        // rest of the other is appended as it stands.
        if (textBefore(keys[texts[t]], keys[numbers[n].position]))
            order.push_back(texts[t++]);
        else
            order.push_back(numbers[n++].position);
    }
    for (; n < numbers.size(); ++n) order.push_back(numbers[n].position);
    for (; t < texts.size(); ++t) order.push_back(texts[t]);
    return order;
}

}  // namespace

// Trims blanks, takes the sign off itself and checks the shape before parsing; the sign is removed
// because std::from_chars does not accept a leading plus. Example: " -12.5 " trims to "-12.5", the
// minus is noted, "12.5" parses, and -12.5 is returned.
std::optional<double> GridNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    int digits = 0;
    int points = 0;
    // A second decimal point fails the pre-increment test and falls through to the rejection, so
    // "1.2.3" gives nullopt.
    for (std::size_t i = begin; i < end; ++i) {
        if (IsDigit(text[i]))
            ++digits;
        else if (text[i] == '.' && ++points == 1)
            continue;
        else
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + begin, text.data() + end, value, std::chars_format::fixed);
    // Rejects a parse that fails or that stops short of the trimmed end.
    if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
    return negative ? -value : value;
}

std::vector<std::uint32_t> SortPermutation(const std::vector<std::string_view>& keys,
                                           SortKind kind) {
    switch (kind) {
        case SortKind::GenericAscending:
            return GenericOrder(keys, false);
        case SortKind::GenericDescending:
            return GenericOrder(keys, true);
        case SortKind::TextDescendingNoCase:
            break;
    }
    // The case-free kind sorts positions with the operands swapped, which yields descending order;
    // stable_sort keeps equal keys in their input order.
    std::vector<std::uint32_t> order(keys.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return LessNoCase(keys[b], keys[a]);
    });
    return order;
}

unsigned char FoldCase(unsigned char c) { return kFold[c]; }

// Returns the difference of the first differing folded bytes. When one text is a prefix of the
// other, the shorter comes first, so "ab" against "ABC" gives -1.
int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = kFold[static_cast<unsigned char>(a[i])];
        const int y = kFold[static_cast<unsigned char>(b[i])];
        if (x != y) return x - y;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace quaymark
