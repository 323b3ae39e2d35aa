#include "gui/shell/tarnvale_application.h"

#include "gui/shell/run_command.h"

TTarnValeApplication::TTarnValeApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("TarnVale"));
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
