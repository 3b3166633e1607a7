#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quaymark {

// The pixel width of Windows-1252 cell texts in one font, cheap enough to ask
// for every cell of a large grid: each distinct text is shaped once and kept.
// Texts made only of figures (digits, sign, point, comma, blank ...) are not
// even looked up when the font sets such characters side by side without
// kerning, which is checked pair by pair: their width is the sum of the
// characters' advances. Other texts are kept with their digits read as 0
// when the digits are equally wide and do not kern with their neighbours
// (checked too), so that container ids or slot codes, all different, share
// one entry.
class TextWidths {
  public:
    explicit TextWidths(const QFont& font);

    const QFont& Font() const { return m_font; }
    // Whole pixels the text needs, rounded up; 0 for the empty text.
    int Width(std::string_view text);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    // The figures' advances when they add up, else nothing is kept there.
    void LearnFigures();
    // The sum of the advances, or a negative value when a byte is no figure.
    double FigureWidth(std::string_view text) const;
    // The text as it is kept: digits as 0 where that cannot change its width.
    std::string_view Key(std::string_view text);
    // Whether c set beside any digit keeps both advances.
    bool KernsWithNoDigit(unsigned char c);

    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<double, 256> m_figureAdvance{};  // 0: not a figure in this font
    bool m_digitsAlike = false;                 // equal advances, no kerning among them
    enum class Neighbour : std::uint8_t { Unknown, Plain, Kerns };
    std::array<Neighbour, 256> m_besideDigits{};
    std::string m_key;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_known;
};

}  // namespace quaymark
