#pragma once

#include <string>

#include "cli/statistics_tables.h"

namespace quaymark {

// The tables of a statistics window for the terminal or another program,
// texts in UTF-8:
// text: the title, each table under its name with columns padded to their
//   widest cell, then the figures as "name: value";
// csv: each table under a line with its name, cells quoted when they hold a
//   comma, a quote or a line break, tables and figures apart by a blank line;
// json: {"kind", "title", "tables": [{"name", "rows": [[cells]]}],
//   "figures": {name: value}}.
std::string FormatStatisticsTables(const StatisticsTables& tables, const std::string& kind,
                                   const std::string& format);

}  // namespace quaymark
