#pragma once

#include <QString>
#include <QStringList>

namespace quaymark {

inline constexpr int kMinimumZoom = 30;
inline constexpr int kMaximumZoom = 210;

// The entries of a preview's zoom box.
const QStringList& ZoomEntries();

// The zoom percentage of a zoom box text: its leading number limited to
// 30..210; a text without a number gives 30.
int ZoomPercent(const QString& text);

// A typed or saved zoom as the box shows it: "%" appended when missing.
QString ZoomBoxText(const QString& text);

}  // namespace quaymark
