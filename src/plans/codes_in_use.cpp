/*
 * Collects the two-digit row and tier codes that containers and blocked locations use into two
 * 100-bit sets. From those sets it builds the code strings the drawings step through, each code
 * written as two characters. RowsAcross orders rows with evens descending, then the centre, then
 * odds ascending. TiersDown lists tiers from the top down.
 */
#include "plans/codes_in_use.h"

#include <algorithm>

#include "store/cargo_store.h"

namespace quaymark {

namespace {

constexpr int kCodes = 100;

// Writes the code as two digits, so 7 becomes "07". The code must lie in 0..99 for the result to
// be two digits.
void AppendCode(std::string& list, int code) {
    list += static_cast<char>('0' + code / 10);
    list += static_cast<char>('0' + code % 10);
}

}  // namespace

int TwoDigitCode(std::string_view code) {
    if (code.size() != 2) return -1;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(code[0]) || !digit(code[1])) return -1;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

CodesInUse::CodesInUse(const CargoStore& store) {
    for (int c = 1; c <= store.ContainerCount(); ++c)
        Add(store.Field(c, FieldRow), store.Field(c, FieldTier));
    // Blocked locations count too, so a drawing widened to these codes has a place for every
    // crossed slot, even one whose row or tier no container uses.
    for (const BlockedSlot& slot : store.BlockedSlots()) Add(slot.Row(), slot.Tier());
}

void CodesInUse::Add(std::string_view row, std::string_view tier) {
    const int r = TwoDigitCode(row);
    const int t = TwoDigitCode(tier);
    if (r >= 0) m_rows.set(static_cast<std::size_t>(r));
    if (t >= 0) m_tiers.set(static_cast<std::size_t>(t));
}

int CodesInUse::HighestRow() const {
    for (int code = kCodes - 1; code >= 0; --code)
        if (Row(code)) return code;
    return -1;
}

int CodesInUse::HighestTier(int lowest, int highest) const {
    for (int code = std::min(highest, kCodes - 1); code >= std::max(lowest, 0); --code)
        if (Tier(code)) return code;
    return -1;
}

std::string RowsAcross(int highest, bool centre) {
    // Rounds an odd highest up to even so both halves reach it: highest 5 gives even 6, then evens
    // 06 04 02 and odds 01 03 05. The cap keeps every code below 100.
    const int even = std::min(highest + highest % 2, kCodes);
    std::string rows;
    for (int code = std::min(even, kCodes - 2); code >= 2; code -= 2) AppendCode(rows, code);
    if (centre) AppendCode(rows, 0);
    for (int code = 1; code < even; code += 2) AppendCode(rows, code);
    return rows;
}

std::string TiersDown(const CodesInUse& used, int high, int evenLow, int lowest) {
    std::string tiers;
    for (int code = std::min(high, kCodes - 1); code >= lowest; --code) {
        // Even codes are listed down to evenLow whether used or not; odd codes, and evens below
        // evenLow, only when in use. With high 6, evenLow 2, lowest 1 and only 03 used, the result
        // is "06040302".
        if ((code % 2 == 0 && code >= evenLow) || used.Tier(code)) AppendCode(tiers, code);
    }
    return tiers;
}

}  // namespace quaymark
