/*
 * Gives a window its closing shortcuts through one action, which the window owns and which calls
 * its close().
 */
#include "gui/results/close_keys.h"

#include <QAction>
#include <QWidget>

QAction *addCloseKeys(QWidget &window)
{
    auto *close = new QAction(QStringLiteral("Close"), &window);
    close->setObjectName(QStringLiteral("miCloseWindow"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                         QKeySequence(Qt::CTRL | Qt::Key_F4)});
    // The keys work wherever the focus is inside the active window.
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
    return close;
}
