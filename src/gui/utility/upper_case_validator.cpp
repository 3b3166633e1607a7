#include "gui/utility/upper_case_validator.h"

namespace quaymark {

UpperCaseValidator::UpperCaseValidator(QObject* parent) : QValidator(parent) {}

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    (void)pos;
    // Character by character: QString::toUpper would turn "ß" into "SS" and
    // move everything after it.
    for (QChar& c : input) c = c.toUpper();
    return Acceptable;
}

}  // namespace quaymark
