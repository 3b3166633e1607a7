/*
 * Shows and edits the rules held in m_mapping. The combo picks which remappable field is shown,
 * and the list shows each entry's original and changed value. Map asks for a new value for the
 * selected entry, and Save stores the rules. After each of these, FillList rebuilds the list from
 * m_mapping's entries and sets whether Save is enabled. Close accepts the dialog whether or not
 * anything was saved.
 */
#include "gui/main_window/ports_mapping_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"

namespace quaymark {

PortsMappingDialog::PortsMappingDialog(Workspace& workspace, SessionUi& ui, MessageBoxes& boxes,
                                       QWidget* parent)
    : QDialog(parent),
      m_mapping(workspace, ui),
      m_boxes(boxes),
      m_fields(new QComboBox(this)),
      m_list(new QListWidget(this)),
      m_save(new QPushButton(QStringLiteral("&Save"), this)) {
    setWindowTitle(QStringLiteral("Ports Mapping"));

    QStringList lines;
    // Each explanation line is converted from the code page, and the lines are joined with
    // newlines into one word-wrapped label.
    for (const std::string& line : m_mapping.Explanation()) lines << FromCodePage(line);
    auto* explanation = new QLabel(lines.join(QLatin1Char('\n')), this);
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);

    m_fields->setObjectName(QStringLiteral("fieldChoice"));
    // The combo's indexes follow the RemappableFields order, and that index is what FieldChosen
    // passes to ChooseField.
    for (const RemappableField& field : RemappableFields())
        m_fields->addItem(FromCodePage(field.name));
    m_list->setObjectName(QStringLiteral("mappingList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumHeight(200);

    auto* map = new QPushButton(QStringLiteral("&Map"), this);
    map->setObjectName(QStringLiteral("mapButton"));
    // With autoDefault off, a focused button does not become the default that Enter presses.
    map->setAutoDefault(false);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setAutoDefault(false);
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);

    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("Fields to be remapped"), this));
    lists->addWidget(m_fields);
    lists->addWidget(new QLabel(QStringLiteral("Original -> Changed"), this));
    lists->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(explanation);
    buttons->addStretch();
    buttons->addWidget(map);
    buttons->addWidget(m_save);
    buttons->addWidget(closeButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons, 1);
    resize(560, 340);

    // The list is filled and the combo items added before the signals are connected, so the first
    // addItem raises no FieldChosen call.
    FillList();
    connect(m_fields, &QComboBox::currentIndexChanged, this, &PortsMappingDialog::FieldChosen);
    connect(map, &QPushButton::clicked, this, &PortsMappingDialog::MapSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &PortsMappingDialog::MapSelected);
    connect(m_save, &QPushButton::clicked, this, &PortsMappingDialog::SaveMappings);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void PortsMappingDialog::FieldChosen(int choice) {
    m_mapping.ChooseField(choice);
    FillList();
}

void PortsMappingDialog::MapSelected() {
    const int entry = m_list->currentRow();
    // With no row selected, currentRow is -1 and nothing is asked.
    if (entry < 0) return;
    // The input box is titled with the field name and asks with the entry's own prompt; the answer
    // goes to Map as returned.
    const QString answer = m_boxes.InputBox(this, FromCodePage(m_mapping.FieldName()),
                                            FromCodePage(m_mapping.MapPrompt(entry)));
    m_mapping.Map(entry, ToCodePage(answer));
    FillList();
    // Keeps the just-edited entry selected, so the next Map or double click acts on it again.
    m_list->setCurrentRow(entry);
}

void PortsMappingDialog::SaveMappings() {
    m_mapping.Save();
    FillList();
}

void PortsMappingDialog::FillList() {
    // The selected row is remembered across the clear and restored only if the new list still has
    // that many rows; for example, row 5 is dropped when only 3 entries remain.
    const int current = m_list->currentRow();
    m_list->clear();
    for (const ValueMapping& entry : m_mapping.Entries())
        m_list->addItem(FromCodePage(PortsMapping::EntryText(entry)));
    if (current >= 0 && current < m_list->count()) m_list->setCurrentRow(current);
    // Save is enabled only when m_mapping says so, and this is rechecked after every change, map
    // or save.
    m_save->setEnabled(m_mapping.SaveEnabled());
}

}  // namespace quaymark
