#pragma once
// Scripting modal dialogs in GUI tests: the answer is scheduled before the call that
// opens the dialog, and given as soon as a modal dialog of the expected kind is on top.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Waits (from the event loop) for the next modal dialog of type T and hands it to
// `answer`, which closes it. After `tries` polls of 10 ms the test fails, and whatever
// modal dialog is open then is rejected, so that a test never hangs on it.
template <typename T>
void answerNextModal(std::function<void(T &)> answer, int tries = 500)
{
    QTimer::singleShot(10, [answer = std::move(answer), tries] {
        QWidget *modal = QApplication::activeModalWidget();
        if (T *dialog = qobject_cast<T *>(modal)) {
            answer(*dialog);
        } else if (tries > 0) {
            answerNextModal<T>(answer, tries - 1);
        } else {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
        }
    });
}
