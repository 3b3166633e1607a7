/*
 * Runs the twelve cargo data checks over a CargoStore and returns one CheckResult per check, in
 * check order 1 to 12. Checks that judge a single container go through EachContainer in
 * container-number order. The duplicate-Id, shared-slot and hanging checks sort the store's
 * DisplayIndex and compare neighbours, and the check-digit check walks that sorted index too.
 * Every walk reports each position to one CheckProgress, so all checks move a single progress bar.
 * The public rule functions at the end let other code judge one container's texts by the same
 * rules.
 */
#include "query/data_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/numbers.h"
#include "platform/progress.h"
#include "store/reference_data.h"

namespace quaymark {

namespace {

// Indexed by check number minus one, so this order must match the numbers RunDataChecks gives each
// check.
constexpr std::array<std::string_view, kDataCheckCount> kTitles = {
    "20' containers in 40' bay",
    "40' containers in 20' bay",
    "Suspicious weight containers",
    "Containers with same Id number",
    "Incorrect container Id check digit",
    "Containers without Id string",
    "Slots occupied by more then one container",
    "IMDG Containers with missing UN number",
    "Container with incorrect IMDG class",
    "Containers that should have been on deck",
    "Containers that should have been below deck",
    "Suspected hanging containers",
};

// Compared by leading number rather than by text in IsValidImdgClass.
constexpr std::array<std::string_view, 24> kValidClasses = {
    "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "2",   "2.1", "2.2", "2.3", "3", "3.1",
    "3.2", "3.3", "4.1", "4.2", "4.3", "5.1", "5.2", "6.1", "6.2", "7",   "8", "9"};

// Tier codes above this are on deck.
constexpr std::string_view kDeckTier = "79";
constexpr int kProgressEvery = 30;
constexpr int kProgressStep = 29;
// Example: 60 containers give a scale of 9 × 60 = 540; a check walking them ticks at positions 30
// and 60, moving the bar to 29 and then to 58.
constexpr int kProgressPerContainer = 9;

// The progress of the whole run, advanced as the checks walk.
class CheckProgress {
  public:
    CheckProgress(Progress& progress, int units) : m_progress(progress), m_units(units) {
        m_progress.ProgressScale(units);
    }
    // Called with the 1-based position a check has just walked.
    void Walked(int position) {
        if (position % kProgressEvery != 0) return;
        // Capped at the scale, because twelve checks adding 29 per 30 positions walked can add
        // more than 9 units per container.
        m_value = std::min(m_value + kProgressStep, m_units);
        m_progress.ProgressTo(m_value);
        m_progress.ProcessEvents();
    }

  private:
    Progress& m_progress;
    int m_units;
    int m_value = 0;
};

// Bundles the store and the shared progress so each check takes one argument; F reads a field by
// container number, and At maps a 1-based display position to a container number.
struct CheckRun {
    CargoStore& store;
    CheckProgress& progress;

    std::string_view F(int number, int field) const { return store.Field(number, field); }
    bool IsBulk(int number) const { return F(number, FieldGroupType) == "Bulk"; }
    int Count() const { return store.ContainerCount(); }
    // Positions index the DisplayIndex directly, so the checks here use positions from 1 and never
    // read slot 0.
    int At(int position) const { return store.DisplayIndex()[static_cast<std::size_t>(position)]; }
};

long long WholeNumber(std::string_view text) { return RoundHalfEven(LeadingNumber(text)); }

// A check that looks at each container on its own, in table order.
CheckResult EachContainer(const CheckRun& run, int check,
                          const std::function<bool(int)>& isFinding) {
    // Findings are numbered 1, 2, 3 in the order found, and count ends up equal to their number.
    CheckResult result{check, 0, {}};
    // Walks container numbers 1 to Count, not the DisplayIndex, so an earlier sort does not change
    // the order of findings.
    for (int i = 1; i <= run.Count(); ++i) {
        if (isFinding(i))
            result.findings.push_back({i, static_cast<int>(result.findings.size()) + 1});
        run.progress.Walked(i);
    }
    result.count = static_cast<int>(result.findings.size());
    return result;
}

bool TwentyInFortyBay(const CheckRun& run, int i) {
    return IsTwentyInFortyBay(run.F(i, FieldSize), run.F(i, FieldBay));
}

bool FortyInTwentyBay(const CheckRun& run, int i) {
    return IsFortyInTwentyBay(run.F(i, FieldSize), run.F(i, FieldBay));
}

bool SuspiciousWeight(const CheckRun& run, int i) {
    return !run.IsBulk(i) && IsBelowPlausibleTare(run.F(i, FieldSize), run.F(i, FieldWeight));
}

CheckResult SameId(const CheckRun& run) {
    CheckResult result{4, 0, {}};
    // Sorting by Id makes equal Ids neighbours, so one pass over adjacent pairs finds them.
    // Example: Ids A, A, A, B give group 1 with three findings; the pair at p=1 opens the group
    // and adds both, and p=2 adds only the third.
    run.store.SortByFields(1, run.Count(), FieldContainerId);
    int group = 0;
    bool inRun = false;
    for (int p = 1; p < run.Count(); ++p) {
        run.progress.Walked(p);
        const int a = run.At(p), b = run.At(p + 1);
        // Only the first of the pair is tested for Bulk; a bulk entry is passed over without
        // ending the current run.
        if (run.IsBulk(a)) continue;
        const std::string_view id = run.F(a, FieldContainerId);
        // An empty Id never forms a group, so containers without an Id are reported only by check
        // 6.
        if (id.empty() || id != run.F(b, FieldContainerId)) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            ++group;
            result.findings.push_back({a, group});
            inRun = true;
        }
        result.findings.push_back({b, group});
    }
    result.count = static_cast<int>(result.findings.size());
    return result;
}

CheckResult WrongCheckDigit(const CheckRun& run) {
    CheckResult result{5, 0, {}};
    // Walks the DisplayIndex as SameId left it, so findings come in Id order.
    for (int p = 1; p <= run.Count(); ++p) {
        run.progress.Walked(p);
        const int i = run.At(p);
        const std::string_view id = run.F(i, FieldContainerId);
        if (run.IsBulk(i) || id.empty()) continue;
        // Compares the Id's last character with what CheckDigit returns for the whole Id.
        if (std::string_view(&id.back(), 1) != CheckDigit(id))
            result.findings.push_back({i, static_cast<int>(result.findings.size()) + 1});
    }
    result.count = static_cast<int>(result.findings.size());
    return result;
}

CheckResult SharedSlots(const CheckRun& run) {
    CheckResult result{7, 0, {}};
    // After sorting by Slot, containers sharing a slot sit together; each run of equal slots is
    // one group, with the first pair adding both containers and each further one adding one.
    run.store.SortByFields(1, run.Count(), FieldSlot);
    int group = 0;
    bool inRun = false;
    for (int p = 2; p <= run.Count(); ++p) {
        run.progress.Walked(p);
        const int before = run.At(p - 1), here = run.At(p);
        if (run.F(here, FieldSlot) != run.F(before, FieldSlot)) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            ++group;
            result.findings.push_back({before, group});
            inRun = true;
        }
        result.findings.push_back({here, group});
    }
    // Counts slots, not containers: three containers in one slot give count 1 and three findings.
    result.count = group;
    return result;
}

bool MissingUnNumber(const CheckRun& run, int i) {
    // Only containers with an IMDG class are checked; the UN number comes from the dangerous-goods
    // fields.
    return !run.F(i, FieldClass).empty() && run.store.DgField(i, DgUnNumber).empty();
}

bool UnknownClass(const CheckRun& run, int i) {
    const std::string_view imdgClass = run.F(i, FieldClass);
    return !imdgClass.empty() && !IsValidImdgClass(imdgClass);
}

bool BelowDeckButDeckOnly(const CheckRun& run, int i) {
    const std::string_view codes = run.F(i, FieldHandlingCodes);
    // Tier texts compare byte by byte with "79", so "06" counts as below deck, "82" as on deck,
    // and "79" itself as neither.
    if (codes.empty() || !(run.F(i, FieldTier) < kDeckTier)) return false;
    // The codes text must equal one of these three exactly, whereas OnDeckButHoldOnly looks for
    // its codes anywhere in the text.
    return codes == "OD" || codes == "OT" || codes == "OP";
}

bool OnDeckButHoldOnly(const CheckRun& run, int i) {
    const std::string_view codes = run.F(i, FieldHandlingCodes);
    if (codes.empty() || !(run.F(i, FieldTier) > kDeckTier)) return false;
    return codes.find("UD") != std::string_view::npos || codes.find("UT") != std::string_view::npos;
}

CheckResult Hanging(const CheckRun& run) {
    // A tier code steps by 2 from one container to the one above it; a step
    // of 40 or more is the passage from the hold to the deck.
    constexpr long long kLeastGap = 3;
    constexpr long long kDeckPassage = 40;
    CheckResult result{12, 0, {}};
    // Only neighbours in Slot order that share bay and row are compared, the upper one being the
    // later in that order.
    run.store.SortByFields(1, run.Count(), FieldSlot);
    for (int p = 1; p < run.Count(); ++p) {
        run.progress.Walked(p);
        const int lower = run.At(p), upper = run.At(p + 1);
        if (run.F(lower, FieldBay) != run.F(upper, FieldBay) ||
            run.F(lower, FieldRow) != run.F(upper, FieldRow))
            continue;
        // Example: tiers 82 then 86 give d = 4, a finding on the upper container; 82 then 84 is
        // the normal step of 2, and 10 then 82 gives 72, the hold-to-deck passage.
        const long long d = RoundHalfEven(LeadingNumber(run.F(upper, FieldTier)) -
                                          LeadingNumber(run.F(lower, FieldTier)));
        if (d >= kLeastGap && d < kDeckPassage)
            result.findings.push_back({upper, static_cast<int>(result.findings.size()) + 1});
    }
    result.count = static_cast<int>(result.findings.size());
    return result;
}

}  // namespace

bool IsTwentyInFortyBay(std::string_view size, std::string_view bay) {
    // Example: size "20" in bay "14" is a finding since 14 % 2 == 0; the same size in bay "13" is
    // not.
    return size == "20" && WholeNumber(bay) % 2 == 0;
}

bool IsFortyInTwentyBay(std::string_view size, std::string_view bay) {
    // Sizes compare as text, so "40" and "45" are above "20"; std::abs makes a negative odd bay
    // give 1, since % keeps the sign of the left side.
    return size > std::string_view("20") && std::abs(WholeNumber(bay) % 2) == 1;
}

bool IsBelowPlausibleTare(std::string_view size, std::string_view weight) {
    const long long w = WholeNumber(weight);
    const double length = LeadingNumber(size);
    // A length of exactly 30 meets neither branch and is never a finding. Example: size "40",
    // weight "2500" gives 40 > 30 and 2500 < 3000, so a finding.
    return (length > 30 && w < 3000) || (length < 30 && w < 1500);
}

bool IsValidImdgClass(std::string_view imdgClass) {
    const double value = LeadingNumber(imdgClass);
    return std::any_of(kValidClasses.begin(), kValidClasses.end(),
                       [value](std::string_view valid) { return LeadingNumber(valid) == value; });
}

std::string_view DataCheckTitle(int check) {
    // at() throws for a number outside 1 to kDataCheckCount.
    return kTitles.at(static_cast<std::size_t>(check - 1));
}

int DataCheckProgressUnits(int containerCount) { return kProgressPerContainer * containerCount; }

std::vector<CheckResult> RunDataChecks(CargoStore& store, Progress& progress) {
    CheckProgress checkProgress(progress, DataCheckProgressUnits(store.ContainerCount()));
    const CheckRun run{store, checkProgress};
    // Adapts a per-container rule to EachContainer; the captureless lambda for check 6 converts to
    // the same function pointer type.
    auto each = [&run](int check, bool (*isFinding)(const CheckRun&, int)) {
        return EachContainer(run, check, [&run, isFinding](int i) { return isFinding(run, i); });
    };
    std::vector<CheckResult> results;
    results.push_back(each(1, TwentyInFortyBay));
    results.push_back(each(2, FortyInTwentyBay));
    results.push_back(each(3, SuspiciousWeight));
    // Order matters: SameId's sort feeds WrongCheckDigit's walk, and SharedSlots then Hanging
    // leave the DisplayIndex in Slot order.
    results.push_back(SameId(run));
    results.push_back(WrongCheckDigit(run));
    results.push_back(
        each(6, [](const CheckRun& r, int i) { return r.F(i, FieldContainerId).empty(); }));
    results.push_back(SharedSlots(run));
    results.push_back(each(8, MissingUnNumber));
    results.push_back(each(9, UnknownClass));
    results.push_back(each(10, BelowDeckButDeckOnly));
    results.push_back(each(11, OnDeckButHoldOnly));
    results.push_back(Hanging(run));
    return results;
}

int TotalFindings(const std::vector<CheckResult>& results) {
    int total = 0;
    // Sums count, so shared slots add their number of slots rather than containers.
    for (const CheckResult& r : results) total += r.count;
    return total;
}

}  // namespace quaymark
