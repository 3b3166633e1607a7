#include "gui/common/select_all_on_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace quaymark {

SelectAllOnFocus::SelectAllOnFocus(QLineEdit* entry) : QObject(entry), m_entry(entry) {}

void SelectAllOnFocus::Install(QLineEdit* entry) {
    entry->installEventFilter(new SelectAllOnFocus(entry));
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_entry && event->type() == QEvent::FocusIn) {
        // Queued, so that the mouse press that brought the focus is handled first.
        QTimer::singleShot(0, m_entry, &QLineEdit::selectAll);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quaymark
