#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace quaymark {

class CargoStore;
class ReferenceData;

// The container description window that the plans and the data checks open
// for one container: a small window with the container's description in a
// read-only text, captioned Slot + " - " + number. A click on the text hides it.
class ContainerWindow : public QDialog {
    Q_OBJECT

  public:
    ContainerWindow(const CargoStore& store, const ReferenceData& reference, int number,
                    QWidget* parent = nullptr);

    QPlainTextEdit* Text() const { return m_text; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* m_text;
};

// ShowContainer(number, left, top): the window, modal, with its top-left
// corner at topLeft (global pixels).
void ShowContainer(QWidget* parent, const CargoStore& store, const ReferenceData& reference,
                   int number, const QPoint& topLeft);

}  // namespace quaymark
