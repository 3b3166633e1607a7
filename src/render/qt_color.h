#pragma once

#include <QColor>

#include "reports/surface.h"

namespace quaymark {

// Surface colours are packed blue-green-red, red in the low byte.
inline QColor ToQColor(BgrColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

}  // namespace quaymark
