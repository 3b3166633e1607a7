#pragma once

#include <QValidator>

namespace quaymark {

// Makes an entry box force capitals: every letter typed or pasted is turned
// into its capital in place, so the length and the caret stay where they were.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
  public:
    explicit UpperCaseValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

}  // namespace quaymark
