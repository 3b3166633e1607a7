#pragma once

#include <string>
#include <string_view>

#include "store/cargo_store.h"

namespace quaymark {

// More units than the largest ships carry with their break bulk many times
// over. Every reader stops at it, so a file of empty units cannot take memory
// without bound (a unit's record is about 420 bytes).
inline constexpr int kMaxUnits = 250'000;

inline bool UnitLimitReached(const CargoStore& store) {
    return store.ContainerCount() >= kMaxUnits;
}

// Why a reader stopped at the limit.
inline std::string TooManyUnitsMessage(std::string_view path) {
    return "File : " + std::string(path) + "\r\n" + "holds more than 250,000 containers, " +
           "more than any ship carries: decoding stopped.";
}

}  // namespace quaymark
