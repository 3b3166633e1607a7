/*
 * Turns the text of an editable zoom combo box into a zoom scale and wires the box so that picking
 * an entry, or confirming typed text with Enter, hands that scale to a caller's function.
 * SetUpZoomBox fills the box first, and OnZoomChosen then connects both signals to one handler.
 * The handler checks for a fit entry with ZoomFitOf; otherwise it adds the "%" with ZoomBoxText
 * and converts the text with ZoomPercent.
 */
#include "gui/preview/zoom_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <utility>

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
    // Clamping happens before rounding, so a leading 250 gives 210, 12 gives 30 and 87.6 gives 88.
    return static_cast<int>(
        std::lround(std::clamp(number, double(kMinimumZoom), double(kMaximumZoom))));
}

QString ZoomBoxText(const QString& text) {
    const QString trimmed = text.trimmed();
    // The "%" is added only when missing, so "80%" stays as it is and " 80 " becomes "80%";
    // whether a number is present is not checked here.
    return trimmed.endsWith(QLatin1Char('%')) ? trimmed : trimmed + QLatin1Char('%');
}

ZoomFit ZoomFitOf(const QString& text) {
    const QString trimmed = text.trimmed();
    // The text is trimmed and compared without case, so "fit width " also selects the width fit.
    if (trimmed.compare(QLatin1String(kFitWidthText), Qt::CaseInsensitive) == 0)
        return ZoomFit::Width;
    if (trimmed.compare(QLatin1String(kFitPageText), Qt::CaseInsensitive) == 0)
        return ZoomFit::Page;
    return ZoomFit::None;
}

void SetUpZoomBox(QComboBox& box, bool withFit) {
    box.setObjectName(QStringLiteral("cmbZoom"));
    box.setEditable(true);
    // NoInsert stops typed zooms from being added to the list, so the entries stay fixed.
    box.setInsertPolicy(QComboBox::NoInsert);
    box.addItems(ZoomEntries());
    if (withFit)
        box.addItems({QString::fromLatin1(kFitWidthText), QString::fromLatin1(kFitPageText)});
}

void OnZoomChosen(QComboBox& box, QObject& context, std::function<void(double)> apply,
                  std::function<double(ZoomFit)> fitZoom) {
    // The box is captured by reference, so it must outlive these connections, which end when
    // context is destroyed.
    auto chosen = [&box, apply = std::move(apply), fitZoom = std::move(fitZoom)] {
        const ZoomFit fit = ZoomFitOf(box.currentText());
        // Without a fitZoom, a fit entry falls through to the percentage path. With one, the fit
        // text is left in the box unchanged.
        if (fit != ZoomFit::None && fitZoom) {
            apply(fitZoom(fit));
            return;
        }
        const QString text = ZoomBoxText(box.currentText());
        // The "%" form is written back so that the box shows the zoom the way it is applied.
        box.setEditText(text);
        apply(ZoomPercent(text) / 100.0);
    };
    QObject::connect(&box, &QComboBox::activated, &context, chosen);
    // lineEdit() exists only for an editable box, so SetUpZoomBox (or setEditable) must run before
    // this call.
    QObject::connect(box.lineEdit(), &QLineEdit::returnPressed, &context, chosen);
}

}  // namespace quaymark
