#pragma once
// CliDialogue: the user dialogue of the command-line tool. Warnings and information go
// to standard error as one line each (standard output carries only results); there is
// nobody to answer a question, so confirmations are No and file choices are cancelled.

#include "core/common/user_dialogue.h"

class TerminalProgress;

class CliDialogue : public UserDialogue {
public:
    // `progress` (may be null) has its bar cleared before a message is printed.
    explicit CliDialogue(TerminalProgress *progress = nullptr)
        : FProgress(progress)
    {
    }

    void warning(const QString &text) override;
    void information(const QString &text) override;
    bool confirmation(const QString &text) override;
    QString chooseOpenFile(const QString &title, const QString &filter) override;
    QStringList chooseOpenFiles(const QString &title, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &filter, const QString &defaultSuffix) override;

private:
    void print(const QString &kind, const QString &text);

    TerminalProgress *FProgress;
};
