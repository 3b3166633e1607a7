#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QObject;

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

// The entries after the percentages that size the page to the window.
enum class ZoomFit { None, Width, Page };
inline constexpr const char* kFitWidthText = "Fit width";
inline constexpr const char* kFitPageText = "Fit page";
ZoomFit ZoomFitOf(const QString& text);

// Makes box a zoom box: editable, with the entries, typed values kept out of
// the list; with the fit entries when asked.
void SetUpZoomBox(QComboBox& box, bool withFit = false);

// Calls apply with the zoom (1 for 100%) each time an entry is picked or a
// typed value is confirmed with Enter; the box then shows its text with "%".
// A fit entry asks fitZoom for the zoom, and stays shown.
void OnZoomChosen(QComboBox& box, QObject& context, std::function<void(double)> apply,
                  std::function<double(ZoomFit)> fitZoom = {});

}  // namespace quaymark
