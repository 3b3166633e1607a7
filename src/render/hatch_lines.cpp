/*
 * Maps a fill style to the hatch lines it draws: each single-direction style turns on one of the
 * four directions, and each cross style turns on two.
 */
#include "render/hatch_lines.h"

namespace quaymark {

HatchLines HatchLinesOf(FillStyle style) {
    switch (style) {
        case FillStyle::Horizontal:
            return {.across = true};
        case FillStyle::Vertical:
            return {.upright = true};
        case FillStyle::UpwardDiagonal:
            return {.rising = true};
        case FillStyle::DownwardDiagonal:
            return {.falling = true};
        case FillStyle::Cross:
            return {.across = true, .upright = true};
        case FillStyle::DiagonalCross:
            return {.rising = true, .falling = true};
        // Solid and transparent fills fall through to the all-false default, so no hatch line is
        // drawn.
        case FillStyle::Solid:
        case FillStyle::Transparent:
            break;
    }
    return {};
}

}  // namespace quaymark
