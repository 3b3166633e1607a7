#pragma once

#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "reports/cargo_list_grid.h"
#include "store/cargo_store.h"
#include "store/port_choice.h"

namespace quaymark {

inline constexpr std::string_view kImdgListFormat =
    "^Bay|^Slot|<Container Id|^Size|^POL|^POD|>Weight|^Carrier|^Class|^UN No|^Page|>Flash|"
    "^Pak Group|^Emrg Schdl|^MFAG|<Labels";

// The IMDG classes a class text is checked against (the program's text 101).
inline constexpr std::string_view kImdgClasses =
    "1.1|1.2|1.3|1.4|1.5|1.6|2|2.1|2.2|2.3|3|3.1|3.2|3.3|4.1|4.2|4.3|5.1|5.2|6.1|6.2|7|8|9";

// True when the class, read as a number, is one of kImdgClasses read as
// numbers: "1.4S" is class 1.4, "10" is no class.
bool IsKnownImdgClass(std::string_view imdgClass);
// The place (from 0) in kImdgClasses of the first class equal to the class
// read as a number; -1 when none is.
int ImdgClassIndex(std::string_view imdgClass);
inline constexpr int kImdgClassCount = 24;

// The IMDG list and the two counts printed under it. The counts belong to
// the fill: a re-sort keeps them.
struct ImdgList {
    ListTitles titles;
    int withoutUnNumber = 0;
    int unidentifiedClass = 0;
};

// Every container with a class, in table order, whose discharge port the
// port choice takes. Sorted as sort says.
ImdgList FillImdgList(const CargoStore& store, const PortChoice& port, const HeaderSort& sort,
                      Grid& list);
ListTitles ImdgListTitles(const Grid& list, const HeaderSort& sort, const PortChoice& port);

}  // namespace quaymark
