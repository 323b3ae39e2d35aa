#include "gui/shell/tarnvale_application.h"

#include "gui/shell/combo_box_accessible.h"
#include "gui/shell/run_command.h"

#include <QIcon>

TTarnValeApplication::TTarnValeApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("TarnVale"));
    // The name of the installed desktop entry, so the desktop shows its icon for our windows.
    setDesktopFileName(QStringLiteral("tarnvale"));
    // The icon is built into the program (src/app/tarnvale.qrc), so nothing is looked up
    // in the build or install folders.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tarnvale-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    InstallComboBoxAccessibility();
}

bool TTarnValeApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
        return false;
    }
}
