#pragma once
// The core's way to talk to the user: the GUI answers with message boxes and file
// dialogs, tests and the command-line tool with scripted or fixed answers.
// Nothing else in the program shows a message box or a file dialog.

#include <QString>
#include <QStringList>
#include <optional>

class UserDialogue {
public:
    virtual ~UserDialogue() = default;

    virtual void warning(const QString &text) = 0;        // OK
    virtual void information(const QString &text) = 0;    // OK
    virtual bool confirmation(const QString &text) = 0;   // Yes (true) or No
    // The standard error message of a failed command: the exception's text, OK.
    virtual void error(const QString &text) { warning(text); }
    // Empty result: the user cancelled.
    virtual QString chooseOpenFile(const QString &title, const QString &filter) = 0;
    virtual QStringList chooseOpenFiles(const QString &title, const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &title, const QString &filter,
                                   const QString &defaultSuffix) = 0;
    // A one-line input box with an empty field. Empty result: the user cancelled (a
    // confirmed empty field gives the empty text). Without anyone to ask: cancelled.
    virtual std::optional<QString> inputText(const QString &title, const QString &prompt)
    {
        (void)title;
        (void)prompt;
        return std::nullopt;
    }
};
