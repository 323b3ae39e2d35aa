#include "gui/shell/child_window.h"

#include "core/shell/child_form_events.h"
#include "gui/shell/child_window_accessible.h"

#include <QCloseEvent>

TChildWindow::TChildWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    installChildWindowAccessibility();
    setAttribute(Qt::WA_DeleteOnClose);
    TChildFormCreateEvent announce(this);
}

TChildWindow::~TChildWindow()
{
    // A window destroyed without being closed (its owner went first) must not stay
    // registered; after a close this finds nothing.
    TChildFormDestoryEvent announce(this);
}

void TChildWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TChildWindow::closeChild()
{
    close();
}

void TChildWindow::closeEvent(QCloseEvent *event)
{
    childClosing();
    TChildFormDestoryEvent announce(this);
    event->accept();
}

void TChildWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        childActivated();
}
