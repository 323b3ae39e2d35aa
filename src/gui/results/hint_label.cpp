/*
 * Lets a label shrink below its text's width: a layout may squeeze it, and each paint shortens the
 * text to the room left.
 */
#include "gui/results/hint_label.h"

#include <QPainter>
#include <QStyle>

THintLabel::THintLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setToolTip(text);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize THintLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void THintLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Only the drawn copy is shortened; text() stays whole, so a wider label shows more again.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
