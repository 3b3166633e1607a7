#pragma once

#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

class Progress;

inline constexpr int kDataCheckCount = 12;

// The title of check 1 to kDataCheckCount, as the analysis lists it.
std::string_view DataCheckTitle(int check);

// One container a check found: number is its running number within the
// check, or for the duplicate checks the number of its group.
struct CheckFinding {
    int container = 0;
    int number = 0;
    friend bool operator==(const CheckFinding&, const CheckFinding&) = default;
};

struct CheckResult {
    int check = 0;
    // The findings, except for the shared slots where it is the number of slots.
    int count = 0;
    std::vector<CheckFinding> findings;
};

// The progress maximum of a run over count containers.
int DataCheckProgressUnits(int containerCount);

// Runs the twelve checks in order over every container of the store. The
// duplicate and hanging checks sort the DisplayIndex, which is left in Slot
// order. The progress moves by 29 units after every 30th container a check
// walks, against a scale of DataCheckProgressUnits.
std::vector<CheckResult> RunDataChecks(CargoStore& store, Progress& progress);

// The rules of the single checks, for whoever judges a container's data
// outside the analysis. Size, bay and weight are the store's texts.
bool IsTwentyInFortyBay(std::string_view size, std::string_view bay);  // check 1
bool IsFortyInTwentyBay(std::string_view size, std::string_view bay);  // check 2
// Lighter than an empty unit of that size can be (check 3, break bulk aside).
bool IsBelowPlausibleTare(std::string_view size, std::string_view weight);
// The class is one of the IMDG list (check 9 finds the others).
bool IsValidImdgClass(std::string_view imdgClass);

// The sum of the checks' counts.
int TotalFindings(const std::vector<CheckResult>& results);

}  // namespace quaymark
