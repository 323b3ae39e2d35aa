#include "gui/shell/child_window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Asked with the class names of an object from its own class up: every kind of child
// window is one by being a TChildWindow. The interface names a window by its caption.
QAccessibleInterface *childWindowInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("TChildWindow") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

}  // namespace

void installChildWindowAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(childWindowInterface);
}
