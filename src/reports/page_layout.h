#pragma once

namespace quaymark {

// Where every report puts things on its page, in twips of the paper. Edges
// that depend on the paper are measured from ScaleWidth or ScaleHeight.
inline constexpr int kLeftMargin = 900;
// Right-aligned texts end at ScaleWidth - kRightMargin.
inline constexpr int kRightMargin = 900;
// The five header text rows start at kHeaderTop, one kHeaderRowStep apart;
// the title row follows them.
inline constexpr int kHeaderTop = 300;
inline constexpr int kHeaderRowStep = 202;
inline constexpr int kHeaderRowCount = 5;
inline constexpr int kTitleY = kHeaderTop + kHeaderRowCount * kHeaderRowStep;  // 1310
inline constexpr int kTitleX = 2900;
inline constexpr int kHeaderRuleY = kTitleY + 250;  // 1560
inline constexpr int kBodyTop = 1700;
inline constexpr int kTableTop = 1800;
inline constexpr int kListTableRight = 15152;
// Offsets above ScaleHeight.
inline constexpr int kFooterRuleAbove = 650;
inline constexpr int kFooterTextAbove = 600;
inline constexpr int kNoteLineAbove = 1000;

}  // namespace quaymark
