#pragma once

#include <QDialog>

#include "session/ports_mapping.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace quaymark {

class MessageBoxes;

// Options > Remap Fields: the "Ports Mapping" dialog over PortsMapping, which
// holds its rules. The caller rebuilds the main grids when Saved().
class PortsMappingDialog : public QDialog {
    Q_OBJECT
  public:
    PortsMappingDialog(Workspace& workspace, SessionUi& ui, MessageBoxes& boxes,
                       QWidget* parent = nullptr);

    bool Saved() const { return m_mapping.Saved(); }
    // The rules behind the dialog, for the tests.
    const PortsMapping& Mapping() const { return m_mapping; }

  private:
    void FieldChosen(int choice);
    void MapSelected();
    void SaveMappings();
    void FillList();

    PortsMapping m_mapping;
    MessageBoxes& m_boxes;
    QComboBox* m_fields;
    QListWidget* m_list;
    QPushButton* m_save;
};

}  // namespace quaymark
