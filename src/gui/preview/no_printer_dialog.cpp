/*
 * Builds the dialog asked in place of the printer dialog when no printer exists: a note, two page
 * spin boxes bounded to 1..pageCount, and Save and Cancel buttons. The caller runs it with exec
 * and reads FromPage and ToPage after it is accepted.
 */
#include "gui/preview/no_printer_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quaymark {

namespace {

// From starts at 1 and To at pageCount, so by default the whole report is offered.
QSpinBox* PageBox(int pageCount, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, pageCount);
    box->setValue(value);
    return box;
}

}  // namespace

NoPrinterDialog::NoPrinterDialog(QWidget* parent, int pageCount)
    : QDialog(parent),
      m_note(new QLabel(tr("No printer was found on this computer.\n"
                           "The pages can be saved as a PDF file instead."),
                        this)),
      m_from(PageBox(pageCount, 1, this)),
      m_to(PageBox(pageCount, pageCount, this)),
      m_save(new QPushButton(tr("&Save as PDF..."), this)),
      m_cancel(new QPushButton(tr("&Cancel"), this)) {
    setWindowTitle(tr("Print to PDF"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_save->setDefault(true);
    // A range that runs backwards is mended on the other end.
    connect(m_from, &QSpinBox::valueChanged, this, [this](int from) {
        if (m_to->value() < from) m_to->setValue(from);
    });
    connect(m_to, &QSpinBox::valueChanged, this, [this](int to) {
        if (m_from->value() > to) m_from->setValue(to);
    });
    // Save accepts and Cancel rejects, so the caller tells them apart by the result of exec.
    connect(m_save, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* pages = new QFormLayout;
    pages->addRow(tr("Pages &from"), m_from);
    pages->addRow(tr("&to"), m_to);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(pages);
    layout->addLayout(buttons);
}

int NoPrinterDialog::FromPage() const { return m_from->value(); }
int NoPrinterDialog::ToPage() const { return m_to->value(); }

}  // namespace quaymark
