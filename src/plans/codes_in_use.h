#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace quaymark {

class CargoStore;

// The two-digit row and tier codes a plan uses, its containers' and its
// blocked locations'. The drawings cover them all: today's ships have rows
// past 18, deck tiers up to 98 and hold tiers past 18. A code that is not two
// digits has no place in any drawing.
class CodesInUse {
  public:
    explicit CodesInUse(const CargoStore& store);

    bool Row(int code) const { return code >= 0 && m_rows.test(static_cast<std::size_t>(code)); }
    bool Tier(int code) const { return code >= 0 && m_tiers.test(static_cast<std::size_t>(code)); }
    // The highest code in use (-1: none); tiers from lowest to highest only.
    int HighestRow() const;
    int HighestTier(int lowest, int highest) const;

  private:
    void Add(std::string_view row, std::string_view tier);

    std::bitset<100> m_rows;
    std::bitset<100> m_tiers;
};

// The value of a two-digit code, -1 for anything else.
int TwoDigitCode(std::string_view code);

// Rows as every drawing orders them: even rows from highest (made even) down
// to 02, the centre row 00 when asked, then odd rows from 01 up to the
// highest.
std::string RowsAcross(int highest, bool centre);

// Tiers from the top of a drawing down: every even code from high to
// evenLow, and any other code from high to lowest that is in use.
std::string TiersDown(const CodesInUse& used, int high, int evenLow, int lowest);

}  // namespace quaymark
