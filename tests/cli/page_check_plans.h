#pragma once

#include <string>

namespace quaymark::test {

// The plans the page check prints every report and plan of, as BAPLIE 3.1
// text: each stretches the pages a different way.
struct PageCheckPlan {
    std::string fileName;  // the file it is opened from
    std::string text;
};

// 22 rows and a centre row, hold tiers from 02 and deck tiers up to 98.
PageCheckPlan WideShipPlan();
// 45 ports of loading and discharge, and header texts (voyages, vessel,
// document number) and a file name far longer than their columns.
PageCheckPlan ManyPortsLongTextsPlan();
// Every kind of cell a plan draws: reefers, dangerous goods (some without UN
// number or of an unknown class), out of gauge, break bulk, empties, high
// cubes, 45-foot units and blocked locations.
PageCheckPlan EveryCellKindPlan();

}  // namespace quaymark::test
