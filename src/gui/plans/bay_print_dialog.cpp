/*
 * Asks which bays and sides a bay plan print covers. The list shows the entries' texts in the
 * order given, so a row number is the entry's place in that list. EnableChoices enables the bay
 * list only for Selected, and the side buttons only when more than the shown item is printed.
 * Choice turns the checked buttons into a BayPrintChoice.
 */
#include "gui/plans/bay_print_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"

namespace quaymark {

BayPrintDialog::BayPrintDialog(const std::vector<BayEntry>& entries, QWidget* parent)
    : QDialog(parent),
      m_controls{new QRadioButton(tr("Print &Currently displayed item")),
                 new QRadioButton(tr("Print &All bays")),
                 new QRadioButton(tr("Print &Selected bays")),
                 new QListWidget,
                 new QRadioButton(tr("Print &Deck and Holds")),
                 new QRadioButton(tr("Print &On deck only")),
                 new QRadioButton(tr("Print &In Hold only"))} {
    setWindowTitle(tr("Print Bay Plan"));
    m_controls.bays->setObjectName(QStringLiteral("lstBays"));
    // MultiSelection lets each click toggle one row, with no modifier keys needed.
    m_controls.bays->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const BayEntry& entry : entries) m_controls.bays->addItem(FromCodePage(entry.text));
    // Starts on the shown item, with deck and holds.
    m_controls.current->setChecked(true);
    m_controls.both->setChecked(true);

    auto* printSelection = new QGroupBox(tr("Print selection"));
    auto* left = new QVBoxLayout(printSelection);
    left->addWidget(m_controls.current);
    left->addWidget(m_controls.all);
    left->addWidget(m_controls.selected);
    left->addWidget(m_controls.bays);
    auto* itemSelection = new QGroupBox(tr("Item selection"));
    auto* right = new QVBoxLayout(itemSelection);
    right->addWidget(m_controls.both);
    right->addWidget(m_controls.deckOnly);
    right->addWidget(m_controls.holdOnly);
    right->addStretch(1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton(tr("&Print"), QDialogButtonBox::AcceptRole);
    print->setDefault(true);
    buttons->addButton(tr("Ca&ncel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(printSelection);
    frames->addWidget(itemSelection);
    auto* window = new QVBoxLayout(this);
    window->addLayout(frames);
    window->addWidget(buttons);

    // Only the first group's buttons are watched, because both enablings depend only on them.
    for (QRadioButton* option : {m_controls.current, m_controls.all, m_controls.selected})
        connect(option, &QRadioButton::toggled, this, &BayPrintDialog::EnableChoices);
    // Sets the starting state: with Current checked, the list and the side buttons begin disabled.
    EnableChoices();
}

void BayPrintDialog::EnableChoices() {
    m_controls.bays->setEnabled(m_controls.selected->isChecked());
    const bool more = !m_controls.current->isChecked();
    for (QRadioButton* option : {m_controls.both, m_controls.deckOnly, m_controls.holdOnly})
        option->setEnabled(more);
}

BayPrintChoice BayPrintDialog::Choice(int shownEntry, BaySide shownSide) const {
    if (m_controls.current->isChecked())
        return {{shownEntry}, shownSide == BaySide::Deck ? BaySides::DeckOnly : BaySides::HoldOnly};
    BayPrintChoice choice;
    choice.sides = m_controls.deckOnly->isChecked()   ? BaySides::DeckOnly
                   : m_controls.holdOnly->isChecked() ? BaySides::HoldOnly
                                                      : BaySides::Both;
    for (int row = 0; row < m_controls.bays->count(); ++row) {
        // With All, every row is taken; with Selected, only highlighted rows are, so selecting
        // none gives an empty entries list.
        if (m_controls.all->isChecked() || m_controls.bays->item(row)->isSelected())
            choice.entries.push_back(row);
    }
    return choice;
}

}  // namespace quaymark
