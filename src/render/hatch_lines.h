#pragma once

#include "reports/surface.h"

namespace quaymark {

// The lines of a hatched fill: across, upright, rising to the right and
// falling. Solid and transparent fills have none.
struct HatchLines {
    bool across = false;
    bool upright = false;
    bool rising = false;
    bool falling = false;
};

HatchLines HatchLinesOf(FillStyle style);

}  // namespace quaymark
