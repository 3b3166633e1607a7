#pragma once

#include <QFont>

#include "reports/surface.h"

namespace quaymark {

// The Qt font of a surface font; fontconfig resolves the program's names
// ("Arial" becomes the metric-compatible Liberation Sans).
QFont ToQFont(const SurfaceFont& font);

}  // namespace quaymark
