#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quaymark {

// The sort kinds of the grid, numbered as the classic grid control numbers them.
enum class SortKind : int {
    GenericAscending = 1,  // numbers by value, other texts by bytes
    GenericDescending = 2,
    TextDescendingNoCase = 6,  // letters compared without regard to case
};

// Lower-case partner of a byte of Windows-1252: ASCII letters, the accented
// capitals 0xC0-0xDE (but the multiplication sign 0xD7) and the four capitals
// the code page keeps in 0x80-0x9F.
unsigned char FoldCase(unsigned char c);
// Negative, zero or positive comparing bytes folded by FoldCase: the order of
// the text sort that ignores case.
int CompareNoCase(std::string_view a, std::string_view b);

// The value of a cell that the generic sorts treat as a number: optional
// blanks, an optional sign, digits with at most one decimal point (at least one
// digit), optional blanks, and nothing else. No exponent and no thousands
// separators, so codes such as "1E2" or "1,500" stay texts. nullopt otherwise.
std::optional<double> GridNumber(std::string_view text);

// The stable order of keys for a sort kind, as positions into keys.
//
// The generic kinds compare two numbers by value and anything else by bytes.
// Taken pair by pair that is no ordering at all (9 < 10 by value, "10" < "5a"
// and "5a" < "9" by bytes), so the numbers are sorted by value, the texts by
// bytes, and the two runs merged by comparing bytes: a true order that agrees
// with the pairwise rule wherever the data allows ("8", "8'6", "9", "9'6").
std::vector<std::uint32_t> SortPermutation(const std::vector<std::string_view>& keys,
                                           SortKind kind);

}  // namespace quaymark
