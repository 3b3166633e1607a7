#pragma once

#include <string>
#include <string_view>

#include "query/query.h"

namespace quaymark {

// A query line written as text: "FIELD OP VALUE [OP2 VALUE2]", the field as
// the field selector names it ("Discharge Port = NLRTM",
// "Weight > 20000 < 30000", "Container Id Like MSCU*"). The value is kept as
// written, inner blanks included. A numeric item's values must begin with a
// number ("-18:CEL" compares as -18), except under "Like".
struct ConditionParse {
    QueryLine line;
    // Empty when the text parsed; else which part did not.
    std::string error;
};
ConditionParse ParseCondition(std::string_view text);

}  // namespace quaymark
