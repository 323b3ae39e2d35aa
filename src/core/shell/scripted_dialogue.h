#pragma once
// A user dialogue that answers from a script instead of asking anyone: for tests and
// for runs without a screen. Every message and every file dialog is recorded in order.
// Answers are taken first in, first out; when none is queued a confirmation answers
// No and a file dialog or an input box is cancelled (the record still shows it was asked).

#include "core/common/user_dialogue.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

class ScriptedDialogue : public UserDialogue {
public:
    enum class Kind { Warning, Information, Confirmation, Error, OpenFile, OpenFiles, SaveFile, InputText };
    struct Shown {
        Kind kind;
        QString text;  // the message, or the file dialog's or input box's title
    };

    void setNextAnswer(bool yes) { FAnswers.enqueue(yes); }
    // An empty name cancels the dialog.
    void setNextFileName(const QString &fileName) { FFileNames.enqueue({fileName}); }
    void setNextFileNames(const QStringList &fileNames) { FFileNames.enqueue(fileNames); }
    // The next input box's answer; std::nullopt cancels it.
    void setNextText(const std::optional<QString> &text) { FTexts.enqueue(text); }

    const QList<Shown> &shown() const { return FShown; }
    // The texts shown of one kind, in order.
    QStringList texts(Kind kind) const;
    void clearShown() { FShown.clear(); }

    void warning(const QString &text) override;
    void information(const QString &text) override;
    bool confirmation(const QString &text) override;
    void error(const QString &text) override;
    QString chooseOpenFile(const QString &title, const QString &filter) override;
    QStringList chooseOpenFiles(const QString &title, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &filter,
                           const QString &defaultSuffix) override;
    std::optional<QString> inputText(const QString &title, const QString &prompt) override;

private:
    QStringList nextFileNames();

    QQueue<bool> FAnswers;
    QQueue<QStringList> FFileNames;
    QQueue<std::optional<QString>> FTexts;
    QList<Shown> FShown;
};
