#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// The same cargo as a D.13B (SMDG 3.1) message: a generated 2.x plan's
// stowage groups become locations with one unit each, the unit's segments in
// the 3.x order (EQD, NAD, MEA, HAN, DIM, RFF, FTX, ports, temperature,
// dangerous goods) and a CNT closing each location. The input is a plan of
// GeneratePlan, whose texts hold no service characters.
std::string RewriteAsBaplie3(std::string_view plan, bool lineBreaks);

}  // namespace quaymark
