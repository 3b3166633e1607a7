/*
 * Looks up ports in the port table by code or by name. With "Search for port" checked, the list
 * holds codes and the result box shows the selected port's name. With "Search for ISO code"
 * checked, the list holds names and the result box shows the code. Typing selects the first row
 * that begins with the text, and each change of current row updates the result box.
 */
#include "gui/utility/ports_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/utility/port_list_model.h"
#include "store/reference_data.h"

namespace quaymark {

namespace {

// Shown whenever no row is selected or nothing matches.
const QString kNoResult = QStringLiteral("???");

}  // namespace

PortsDialog::PortsDialog(const ReferenceData& reference, QWidget* parent)
    : QDialog(parent),
      m_reference(reference),
      m_model(new PortListModel(this)),
      m_search(new QLineEdit(this)),
      m_list(new QListView(this)),
      m_byPort(new QRadioButton(QStringLiteral("Search for port"), this)),
      m_byCode(new QRadioButton(QStringLiteral("Search for ISO code"), this)),
      m_result(new QLineEdit(kNoResult, this)) {
    setWindowTitle(QStringLiteral("Ports Id"));

    m_search->setObjectName(QStringLiteral("searchEntry"));
    m_list->setObjectName(QStringLiteral("portList"));
    m_list->setModel(m_model);
    // Uniform row heights let the view skip measuring each row of a long list.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumHeight(220);
    m_byPort->setObjectName(QStringLiteral("searchForPort"));
    m_byCode->setObjectName(QStringLiteral("searchForCode"));
    // This is set before the toggled signals are connected, so it fills nothing; the one fill at
    // startup comes below.
    m_byPort->setChecked(true);
    m_result->setObjectName(QStringLiteral("searchResult"));
    m_result->setReadOnly(true);

    auto* count = new QLabel(
        QString::number(reference.PortCount()) + QStringLiteral(" ports in database"), this);
    count->setObjectName(QStringLiteral("portCountLabel"));

    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* options = new QGroupBox(QStringLiteral("Select search"), this);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(m_byPort);
    optionsLayout->addWidget(m_byCode);

    auto* side = new QVBoxLayout;
    side->addWidget(options);
    side->addWidget(new QLabel(QStringLiteral("Search Result"), this));
    side->addWidget(m_result);
    side->addStretch();
    side->addWidget(count);
    side->addWidget(closeButton, 0, Qt::AlignRight);

    auto* searchSide = new QVBoxLayout;
    searchSide->addWidget(m_search);
    searchSide->addWidget(m_list);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(searchSide, 1);
    layout->addLayout(side, 1);
    resize(520, 320);

    // Codes, to match the "Search for port" button checked above.
    m_model->Fill(m_reference, PortListKind::Codes);

    connect(m_search, &QLineEdit::textChanged, this, &PortsDialog::SearchChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { CurrentChanged(current); });
    // A switch emits toggled on both buttons; only the newly checked one refills, so each switch
    // fills the list once.
    connect(m_byPort, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) FillList();
    });
    connect(m_byCode, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) FillList();
    });
}

void PortsDialog::FillList() {
    {
        // Scoped so that the busy cursor is restored as soon as the fill ends.
        BusyCursor busy;
        m_model->Fill(m_reference,
                      m_byPort->isChecked() ? PortListKind::Codes : PortListKind::Names);
    }
    // The model reset drops any selected row, so the result shown for it is cleared too.
    m_result->setText(kNoResult);
    m_search->setFocus();
    // Selecting the old text lets the next keystroke replace it.
    m_search->selectAll();
}

void PortsDialog::SearchChanged(const QString& text) {
    // An empty box stands for no search at all, as when the dialog opens.
    const int row = text.isEmpty() ? -1 : m_model->FindPrefix(text);
    if (row < 0) {
        m_list->selectionModel()->clear();
        m_result->setText(kNoResult);
        return;
    }
    const QModelIndex index = m_model->index(row);
    // Setting the current row runs CurrentChanged, which fills the result box.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void PortsDialog::CurrentChanged(const QModelIndex& current) {
    if (!current.isValid()) {
        m_result->setText(kNoResult);
        return;
    }
    // Maps the sorted row back to its port table entry.
    const PortEntry& port = m_reference.Port(m_model->EntryAt(current.row()));
    // Shows the field that the list is not made of.
    m_result->setText(FromCodePage(m_byPort->isChecked() ? port.name : port.code));
}

}  // namespace quaymark
