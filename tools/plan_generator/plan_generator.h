#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quaymark {

struct PlanOptions {
    int containers = 1000;
    std::uint32_t seed = 1;
    // CR LF after each apostrophe, as most terminals send it; off gives one line.
    bool lineBreaks = true;
    // 2: D.95B SMDG 2.0; 3: the same cargo as D.13B SMDG 3.1.
    int version = 2;
};

// The generated ship has bays 001-999, rows 00-20, hold tiers 02-18 and deck
// tiers 80-96; with every stack full of 20-foot units it holds this many, each
// in its own cell.
inline constexpr int kMaxGeneratedContainers = 250 * 2 * 21 * 2 * 9;

// A D.95B SMDG 2.0 BAPLIE interchange of options.containers container records
// (break-bulk pieces included), the same bytes for the same options on every
// platform; with version 3 the same cargo in the D.13B SMDG 3.1 layout. Throws
// std::invalid_argument for a count below 0 or above kMaxGeneratedContainers.
std::string GeneratePlan(const PlanOptions& options);

// ISO 6346 check digit (0-9) of a container number's owner code, category and
// serial ("MSKU123456"); -1 when the text is not 4 capitals and 6 digits.
int ContainerCheckDigit(std::string_view ownerAndSerial);

}  // namespace quaymark
