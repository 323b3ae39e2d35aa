#pragma once
// The controls of a window that a screen reader could not name.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

// Every control that takes the keyboard focus and has no accessible name, as
// "objectName:ClassName".
inline QStringList unnamedControls(QWidget &window)
{
    QStringList unnamed;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(control->objectName() + QLatin1Char(':')
                           + QLatin1String(control->metaObject()->className()));
    }
    return unnamed;
}
