#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "readers/baplie_grammar.h"
#include "readers/edi_tokenizer.h"

namespace quaymark {

// The layout the segments of a message follow, whatever its UNH says: read
// from the segments after the UNH up to the end of the first location that
// holds equipment. 2.x writes a container's weight and ports between LOC+147
// and EQD; 3.x writes them after the EQD, measures with MEA+AAE, closes each
// location with CNT and gives the equipment number its code list. nullopt
// when the segments show no sign that only one layout writes, or lean no
// further one way than the other.
// segments is a copy of the reader's tokenizer standing right after the UNH.
std::optional<BaplieGrammar> GrammarOfBody(EdiTokenizer segments, bool mayRelease);

// What the decode summary says of a message read in another layout than its
// label: "Message 1 is labelled BAPLIE 3.1 (D.13B) but its segments follow
// the BAPLIE 2.x layout: read as 2.x".
std::string LayoutNote(std::string_view reference, std::string_view label, BaplieGrammar body);

}  // namespace quaymark
