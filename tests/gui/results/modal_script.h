#pragma once
// Scripting modal dialogs in GUI tests: the answer is scheduled before the call that
// opens the dialog, and given as soon as a modal dialog of the expected kind is on top.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Waits (from the event loop) for the next modal dialog of type T and hands it to
// `answer`, which closes it. Gives up after `tries` polls of 10 ms.
template <typename T>
void answerNextModal(std::function<void(T &)> answer, int tries = 500)
{
    QTimer::singleShot(10, [answer = std::move(answer), tries] {
        if (T *dialog = qobject_cast<T *>(QApplication::activeModalWidget()))
            answer(*dialog);
        else if (tries > 0)
            answerNextModal<T>(answer, tries - 1);
    });
}
