#pragma once
// The user dialogue of the desktop: modal message boxes (warning, information,
// confirmation with Yes and No, the standard error box), the platform's file
// dialogs and a one-line input box, all owned by the active window.

#include "core/common/user_dialogue.h"

class MessageBoxDialogue : public UserDialogue {
public:
    void warning(const QString &text) override;
    void information(const QString &text) override;
    bool confirmation(const QString &text) override;
    void error(const QString &text) override;
    QString chooseOpenFile(const QString &title, const QString &filter) override;
    QStringList chooseOpenFiles(const QString &title, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &filter,
                           const QString &defaultSuffix) override;
    std::optional<QString> inputText(const QString &title, const QString &prompt) override;
};

// The program writes file filters as "Name|*.a;*.b|Other|*.c"; Qt's dialogs want
// "Name (*.a *.b);;Other (*.c)". A name that already shows its patterns keeps them.
QString QtFileFilter(const QString &filter);

// The extension of the first pattern of one Qt name filter ("PNG images (*.png)" gives
// "png"); empty when that pattern names no single extension ("All files (*)").
QString QtFilterSuffix(const QString &nameFilter);
