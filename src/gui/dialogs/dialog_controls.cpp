/*
 * Creates and adjusts the widgets that settings dialogs are made of. The functions keep no state:
 * a new widget is given a parent, which deletes it, and the caller gets a plain pointer to work
 * with. The setters act once, on the style, font or palette the widget has at that moment.
 */
#include "gui/dialogs/dialog_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

TOkCancel addOkCancel(QDialog &dialog, QBoxLayout &layout)
{
    TOkCancel buttons;
    buttons.btnOk = new QPushButton(QStringLiteral("OK"), &dialog);
    buttons.btnOk->setObjectName(QStringLiteral("btnOk"));
    buttons.btnOk->setDefault(true);
    buttons.btnCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    buttons.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(buttons.btnCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The row has no parent yet; addLayout below hands it to `layout`. The stretch comes first and
    // pushes both buttons to the right.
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

// Measures with the present font, margins and style, so a later change of any of them needs
// another call.
void setWidthForDigits(QLineEdit *field, int digits)
{
    // As QLineEdit sizes itself: the text, its own margin of 2 on each side, the text and
    // contents margins, then the frame of the style.
    constexpr int lineEditMargin = 2;
    constexpr int cursorWidth = 1;
    const QMargins text = field->textMargins();
    const QMargins contents = field->contentsMargins();
    const int width = field->fontMetrics().horizontalAdvance(QString(digits, u'0')) + cursorWidth
                      + 2 * lineEditMargin + text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    // The height only completes the size given to the style; just the width of the answer is used.
    // With digits 7 pixels wide, four of them make 28, plus 1 for the cursor and 4 for the
    // margins: 33 before the other margins and the frame.
    const QSize size(width, field->sizeHint().height());
    field->setFixedWidth(field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, field).width());
}

void setRadioChecked(QRadioButton *radio, bool checked)
{
    // A checked auto-exclusive button ignores setChecked(false), so the rule is lifted for the
    // change and then put back as it was.
    const bool autoExclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(checked);
    radio->setAutoExclusive(autoExclusive);
}

void setLabelRgb(QLabel *label, unsigned rgb)
{
    QPalette palette = label->palette();
    // fromRgb ignores the top byte, so 0xFF0000 gives an opaque red, not a transparent one.
    const QColor colour = QColor::fromRgb(QRgb(rgb));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

QGroupBox *groupOf(const QString &title, QWidget *parent, const QList<QWidget *> &controls)
{
    auto *group = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(group);
    // addWidget moves each control into the group box, whatever its parent was. Auto-exclusive
    // radio buttons exclude each other when they share a parent, so this also keeps the choices of
    // two groups independent.
    for (QWidget *control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return group;
}
