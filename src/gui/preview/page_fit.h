#pragma once

#include <QPoint>
#include <QSize>

namespace quaymark {

// A scroll bar of the preview as zoom to fit sets it.
struct ScrollSpan {
    bool enabled = false;
    int maximum = 0;  // the minimum is 0
    int value = 0;
    int singleStep = 1;
    int pageStep = 1;
};

// Zoom to fit, in pixels: the page picture centred in the base area, and
// where it is larger than the base, the bar that moves it along (a bar's
// value v puts the picture's edge at PictureOffset(v)), starting centred.
struct PageFit {
    QPoint pictureTopLeft;
    ScrollSpan horizontal;
    ScrollSpan vertical;
};

// Grey left around a picture scrolled to its edge.
inline constexpr int kPageBorderPixels = 8;

PageFit FitPage(QSize base, QSize picture);

// The zoom (1 = the paper at its own size) at which a sheet of
// sheetAtOne pixels fills the base area's width, or, for the whole page,
// both its width and its height, with the grey border left around it.
double FitZoom(QSize base, QSizeF sheetAtOne, bool wholePage);

// The picture's left (top) edge for a horizontal (vertical) bar value.
inline int PictureOffset(int barValue) { return kPageBorderPixels - barValue; }

}  // namespace quaymark
