#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// The text after the last path separator ("/" or "\"); the whole text when
// there is none.
std::string_view FileNamePart(std::string_view path);
// The folder part of a path: without its name and the separator before it.
std::string_view FolderPart(std::string_view path);
// The text after the last ":"; empty when there is none.
std::string_view TextAfterLastColon(std::string_view text);
// Removes all leading characters with codes below 32.
std::string_view StripLeadingControl(std::string_view text);
// 1-based position of the first 2-character pair of codes equal to code
// (binary comparison); 0 when none is.
int CodeIndex(std::string_view codes, std::string_view code);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
std::string ToUpperAscii(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

}  // namespace quaymark
