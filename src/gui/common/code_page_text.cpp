/*
 * Converts between Windows-1252 bytes and QString by way of UTF-8, in both directions.
 */
#include "gui/common/code_page_text.h"

#include "platform/windows1252.h"

namespace quaymark {

QString FromCodePage(std::string_view bytes) { return QString::fromUtf8(Windows1252ToUtf8(bytes)); }

std::string ToCodePage(const QString& text) {
    return Utf8ToWindows1252(text.toUtf8().toStdString());
}

}  // namespace quaymark
