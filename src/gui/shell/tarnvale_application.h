#pragma once
// TTarnValeApplication: the QApplication of the desktop program. Commands catch their
// own errors (runCommand); this is the last net for an exception that escapes an event
// handler anyway: it is shown as the standard error message and the program goes on.

#include <QApplication>

class TTarnValeApplication : public QApplication {
    Q_OBJECT
public:
    TTarnValeApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
