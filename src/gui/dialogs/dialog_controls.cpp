/*
 * Builds the standard controls of the settings dialogs, so that they are created, named and wired
 * alike. The factories return plain pointers, but each widget gets a Qt parent that deletes it, so
 * callers must not. Placing a control in a layout is left to the caller, except for the button
 * row, which addOkCancel adds itself.
 */
#include "gui/dialogs/dialog_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Only "Cancel" is wired here. "OK" is left unconnected so that a dialog can check or store its
// values before it accepts; without a connection from the caller it does nothing.
TOkCancel addOkCancel(QDialog &dialog, QBoxLayout &layout)
{
    TOkCancel buttons;
    buttons.btnOk = new QPushButton(QStringLiteral("OK"), &dialog);
    buttons.btnOk->setObjectName(QStringLiteral("btnOk"));
    buttons.btnOk->setDefault(true);
    buttons.btnCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    buttons.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(buttons.btnCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.btnOk);
    row->addWidget(buttons.btnCancel);
    layout.addLayout(row);
    return buttons;
}

QLineEdit *newEdit(QWidget *owner, const QString &objectName)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(objectName);
    return edit;
}

QRadioButton *newRadio(const QString &text, const QString &objectName, QWidget *owner)
{
    auto *radio = new QRadioButton(text, owner);
    radio->setObjectName(objectName);
    return radio;
}

QCheckBox *newCheckBox(const QString &text, const QString &objectName, QWidget *owner)
{
    auto *box = new QCheckBox(text, owner);
    box->setObjectName(objectName);
    return box;
}

QPushButton *newButton(const QString &text, const QString &objectName, QWidget *owner)
{
    auto *button = new QPushButton(text, owner);
    button->setObjectName(objectName);
    return button;
}

QLabel *newLabel(const QString &text, QWidget *field, QWidget *owner)
{
    auto *label = new QLabel(text, owner);
    label->setBuddy(field);
    return label;
}

// Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted for
// the change and then put back. While it is off, checking a button does not uncheck its siblings
// either: callers have to set every button of the set.
void setRadioChecked(QRadioButton *radio, bool checked)
{
    const bool autoExclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(checked);
    radio->setAutoExclusive(autoExclusive);
}

void setLabelRgb(QLabel *label, unsigned rgb)
{
    QPalette palette = label->palette();
    const QColor colour = QColor::fromRgb(QRgb(rgb));
    // A palette keeps separate colours for each state, so setting one group would let the label
    // change colour when the window loses focus or is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}
