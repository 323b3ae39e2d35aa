/*
 * Builds the export dialog in code and turns the state of its controls into a TExportOptions
 * value. The constructor creates everything once, with no limit and, as is Qt's default, all boxes
 * unchecked. Nothing is stored on "OK": closing only sets the dialog's result, and the opener must
 * call Options() while the dialog object still exists.
 */
#include "gui/dialogs/frm_export_config.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

TfrmExportConfig::TfrmExportConfig(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Export data"));
    createControls();
    resize(319, 197);
}

void TfrmExportConfig::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *lblMaxLines = new QLabel(QStringLiteral("Enter maximum number of &lines to print/save:"), this);
    layout->addWidget(lblMaxLines);

    auto *maxLinesRow = new QHBoxLayout;
    MaxLinesEdit = new QSpinBox(this);
    // Starting the range at 0 rules out negative limits, so Options() can pass the number on
    // unchecked, with 0 meaning no limit.
    MaxLinesEdit->setRange(0, std::numeric_limits<int>::max());
    MaxLinesEdit->setValue(0);
    // The label was created before the spin box, so the tie is made here; without it Alt+L would
    // not reach the field.
    lblMaxLines->setBuddy(MaxLinesEdit);
    maxLinesRow->addWidget(MaxLinesEdit);
    maxLinesRow->addWidget(new QLabel(QStringLiteral("(0 indicates no limit)"), this));
    maxLinesRow->addStretch();
    layout->addLayout(maxLinesRow);

    ShowFileBox = new QCheckBox(QStringLiteral("Show &file names on each line"), this);
    ConcealHits = new QCheckBox(QStringLiteral("&Conceal hits"), this);
    LinesCB = new QCheckBox(QStringLiteral("Line Numbers"), this);
    layout->addWidget(ShowFileBox);
    layout->addWidget(ConcealHits);
    layout->addWidget(LinesCB);
    layout->addStretch();

    // The box orders the buttons as the platform expects and reports clicks by role. The
    // connections below therefore depend on AcceptRole and RejectRole, not on the button texts.
    auto *buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnOk->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TExportOptions TfrmExportConfig::Options() const
{
    TExportOptions options;
    options.MaxLines = MaxLinesEdit->value();
    options.ShowFileNames = ShowFileBox->isChecked();
    options.ConcealHits = ConcealHits->isChecked();
    options.LineNumbers = LinesCB->isChecked();
    return options;
}
