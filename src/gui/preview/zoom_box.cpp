#include "gui/preview/zoom_box.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace quaymark {

const QStringList& ZoomEntries() {
    static const QStringList entries = {QStringLiteral("30%"),  QStringLiteral("40%"),
                                        QStringLiteral("60%"),  QStringLiteral("80%"),
                                        QStringLiteral("100%"), QStringLiteral("125%"),
                                        QStringLiteral("150%")};
    return entries;
}

int ZoomPercent(const QString& text) {
    const double number = LeadingNumber(text.toStdString());
    return static_cast<int>(
        std::lround(std::clamp(number, double(kMinimumZoom), double(kMaximumZoom))));
}

QString ZoomBoxText(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(QLatin1Char('%')) ? trimmed : trimmed + QLatin1Char('%');
}

}  // namespace quaymark
