#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// Appends a Windows-1252 text as a JSON string in UTF-8, quoted and escaped.
void AppendJsonString(std::string& out, std::string_view text);

// Appends a Windows-1252 text as one CSV field in UTF-8, quoted only when it
// holds a comma, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace quaymark
