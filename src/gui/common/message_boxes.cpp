/*
 * Shows Qt's standard message and input boxes behind the MessageBoxes interface.
 */
#include "gui/common/message_boxes.h"

#include <QInputDialog>
#include <QMessageBox>

namespace quaymark {

MessageAnswer QtMessageBoxes::ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                                          const QString& text) {
    switch (kind) {
        case MessageKind::Critical:
            QMessageBox::critical(parent, title, text);
            return MessageAnswer::Ok;
        case MessageKind::Warning:
            QMessageBox::warning(parent, title, text);
            return MessageAnswer::Ok;
        case MessageKind::Information:
            QMessageBox::information(parent, title, text);
            return MessageAnswer::Ok;
        case MessageKind::Question:
            // Only a question returns the user's choice; the other kinds report Ok once they are
            // closed.
            return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
                           QMessageBox::Yes
                       ? MessageAnswer::Yes
                       : MessageAnswer::No;
    }
    // Reached only for a value outside the four enumerators.
    return MessageAnswer::Ok;
}

QString QtMessageBoxes::InputBox(QWidget* parent, const QString& title, const QString& prompt) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, {}, &ok);
    // ok is false on cancel, so a cancel yields a null QString even when text was typed.
    return ok ? answer : QString();
}

}  // namespace quaymark
