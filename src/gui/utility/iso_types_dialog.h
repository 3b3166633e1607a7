#pragma once

#include <QDialog>

class QLineEdit;

namespace quaymark {

class ReferenceData;

// Utility > ISO Container Types: size and description of a 4-character
// ISO 6346 size-type code as it is typed.
class IsoTypesDialog : public QDialog {
    Q_OBJECT
  public:
    explicit IsoTypesDialog(const ReferenceData& reference, QWidget* parent = nullptr);

  private:
    void CodeChanged(const QString& text);

    const ReferenceData& m_reference;
    QLineEdit* m_code;
    QLineEdit* m_lengthMm;
    QLineEdit* m_lengthFeet;
    QLineEdit* m_heightMm;
    QLineEdit* m_heightFeet;
    QLineEdit* m_widthMm;
    QLineEdit* m_description;
};

}  // namespace quaymark
