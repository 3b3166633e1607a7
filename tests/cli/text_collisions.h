#pragma once

#include <string>
#include <vector>

#include "reports/recording_surface.h"

namespace quaymark::test {

// What a reader of the paper would find wrong with the texts of a recorded
// document: two texts of one page whose boxes share more than a third of the
// smaller box, or a text that leaves the surface's page (the printable area).
// Each finding names the page (from 1), the texts and where they stand.
std::vector<std::string> TextCollisions(const RecordingSurface& surface);

}  // namespace quaymark::test
