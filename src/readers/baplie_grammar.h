#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// The two BAPLIE layouts: 2.x (D.95B and the pre-D 911), where a stowage
// location and its one container are one group, and 3.x (D.13A, D.13B and
// later), where a location holds zero or more units of equipment.
enum class BaplieGrammar { Version2, Version3 };

// The grammar of a message by its UNH release (S009 component 2).
BaplieGrammar GrammarOfRelease(std::string_view release);

// True when the grammar has a segment of tag (letters without regard to
// case): the reader has a handler for it.
bool IsSegmentOfGrammar(std::string_view tag, BaplieGrammar grammar);

// What the decode summary calls the message: "BAPLIE 3.1 (D.13B)" from the
// version, release and association code of its UNH.
std::string BaplieVersionText(std::string_view version, std::string_view release,
                              std::string_view association);

// Where a 3.x message is being read. A location opens with LOC+147 and closes
// with CNT; each EQD in it opens a unit; a DGS opens a dangerous-goods entry
// that lasts to the end of its unit.
struct Baplie3Position {
    bool inDetail = false;  // after UNS
    bool locationOpen = false;
    bool inUnit = false;
    bool inDangerousGoods = false;
    bool dangerousGoodsNamed = false;  // the entry's name came from an ATT
    int unitsInLocation = 0;
    std::string cell;         // LOC+147 value as given
    std::string cellFormat;   // the description line of its code list
    std::string blockReason;  // FTX+AGW code
    std::string blockedBy;    // RFF+EQ unit
};

// The weights a unit offers besides MEA+WT, which 2.x writes at once.
struct WeightCandidates {
    std::string verified;  // VGM
    std::string declared;  // 3.x AET
    void Clear() {
        verified.clear();
        declared.clear();
    }
};

}  // namespace quaymark
