#pragma once

#include <QDialog>

class QLineEdit;
class QListView;
class QRadioButton;

namespace quaymark {

class PortListModel;
class ReferenceData;

// Utility > ISO Port codes: looks up the name of a port code, or the code of
// a port name, in the port table.
class PortsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PortsDialog(const ReferenceData& reference, QWidget* parent = nullptr);

  private:
    void FillList();
    void SearchChanged(const QString& text);
    void CurrentChanged(const QModelIndex& current);

    const ReferenceData& m_reference;
    PortListModel* m_model;
    QLineEdit* m_search;
    QListView* m_list;
    QRadioButton* m_byPort;
    QRadioButton* m_byCode;
    QLineEdit* m_result;
};

}  // namespace quaymark
