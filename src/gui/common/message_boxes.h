#pragma once

#include <QString>

#include "platform/questions.h"

class QWidget;

namespace quaymark {

// The message and input boxes of the windows. The program shows Qt's boxes;
// tests put in their own to answer questions without a person.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;

    // One of the four kinds: critical error, warning, information (each with
    // an Ok button) or a question answered Yes or No.
    virtual MessageAnswer ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                                      const QString& text) = 0;
    // An input box; the empty text when the user cancels.
    virtual QString InputBox(QWidget* parent, const QString& title, const QString& prompt) = 0;
};

class QtMessageBoxes : public MessageBoxes {
  public:
    MessageAnswer ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                              const QString& text) override;
    QString InputBox(QWidget* parent, const QString& title, const QString& prompt) override;
};

}  // namespace quaymark
