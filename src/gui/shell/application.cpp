#include "gui/shell/application.h"

#include <QApplication>
#include <QMainWindow>

int runTarnVale(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarnVale"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TarnVale"));
    window.resize(716, 527);
    window.show();
    return app.exec();
}
