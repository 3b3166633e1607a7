/*
 * Answers the core's questions with message boxes over one parent window, converting title and
 * text from the code page.
 */
#pragma once

#include <QWidget>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "platform/questions.h"

namespace quaymark {

// The core's questions shown as a window's message boxes.
class BoxQuestions : public Questions {
  public:
    BoxQuestions(MessageBoxes& boxes, QWidget* parent) : m_boxes(boxes), m_parent(parent) {}
    MessageAnswer ShowMessage(MessageKind kind, std::string_view title,
                              std::string_view text) override {
        // The message box's answer goes back to the core unchanged.
        return m_boxes.ShowMessage(m_parent, kind, FromCodePage(title), FromCodePage(text));
    }

  private:
    MessageBoxes& m_boxes;
    QWidget* m_parent;
};

}  // namespace quaymark
