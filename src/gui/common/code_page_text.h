#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quaymark {

// Texts of plans and reference files are Windows-1252 bytes; widgets hold QString.
QString FromCodePage(std::string_view bytes);
// Characters outside the code page become "?".
std::string ToCodePage(const QString& text);

}  // namespace quaymark
