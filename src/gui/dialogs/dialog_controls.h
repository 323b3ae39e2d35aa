#pragma once
// Small pieces every settings dialog is built from: the OK / Cancel row, named edit
// fields, labels tied to their fields, radio buttons that may all be unchecked.

#include <QList>
#include <QString>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct TOkCancel {
    QPushButton *btnOk = nullptr;      // "OK", the default button; the caller connects it
    QPushButton *btnCancel = nullptr;  // "Cancel": rejects the dialog, like Escape
};

// Appends a right-aligned row with "OK" and "Cancel" to `layout`.
TOkCancel addOkCancel(QDialog &dialog, QBoxLayout &layout);

// A single-line field named `objectName` (the control's name, for tests and the
// accessibility bus).
QLineEdit *newEdit(QWidget *owner, const QString &objectName);

// Radio buttons, check boxes and buttons named `objectName`.
QRadioButton *newRadio(const QString &text, const QString &objectName, QWidget *owner);
QCheckBox *newCheckBox(const QString &text, const QString &objectName, QWidget *owner);
QPushButton *newButton(const QString &text, const QString &objectName, QWidget *owner);

// A label for `field`: its mnemonic focuses the field, and screen readers name the
// field by it.
QLabel *newLabel(const QString &text, QWidget *field, QWidget *owner);

// Makes `field` just wide enough to show `digits` digits and the cursor inside the frame
// and margins its style draws.
void setWidthForDigits(QLineEdit *field, int digits);

// Checks or unchecks one radio button; unchecking also works when it is the checked one
// of its group, so a group can show no choice.
void setRadioChecked(QRadioButton *radio, bool checked);

// Draws a label's text in 0xRRGGBB, enabled or not.
void setLabelRgb(QLabel *label, unsigned rgb);

// A titled group of `controls`, one under the other, the room left below them.
QGroupBox *groupOf(const QString &title, QWidget *parent, const QList<QWidget *> &controls);
