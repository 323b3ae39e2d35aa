/*
 * Plays the part of the user: each message or question is first appended to one shared record, and
 * a question then takes its reply from the front of a queue filled beforehand. Confirmations, file
 * dialogs and input boxes have separate queues, so replies need the right order only within their
 * own queue. The three file dialogs share one, so their replies must be queued in the order the
 * dialogs will open.
 */
#include "core/shell/scripted_dialogue.h"

QStringList ScriptedDialogue::texts(Kind kind) const
{
    QStringList result;
    for (const Shown &shown : FShown)
        if (shown.kind == kind)
            result.append(shown.text);
    return result;
}

void ScriptedDialogue::warning(const QString &text)
{
    FShown.append({Kind::Warning, text});
}

void ScriptedDialogue::information(const QString &text)
{
    FShown.append({Kind::Information, text});
}

bool ScriptedDialogue::confirmation(const QString &text)
{
    FShown.append({Kind::Confirmation, text});
    // QQueue::dequeue needs a non-empty queue, so the emptiness test has to come first.
    return !FAnswers.isEmpty() && FAnswers.dequeue();
}

void ScriptedDialogue::error(const QString &text)
{
    FShown.append({Kind::Error, text});
}

QStringList ScriptedDialogue::nextFileNames()
{
    QStringList names = FFileNames.isEmpty() ? QStringList() : FFileNames.dequeue();
    // Turns the single empty name queued for a cancel into an empty list; {"", "a.txt"} becomes
    // {"a.txt"}.
    names.removeAll(QString());
    return names;
}

QString ScriptedDialogue::chooseOpenFile(const QString &title, const QString &filter)
{
    (void)filter;
    FShown.append({Kind::OpenFile, title});
    const QStringList names = nextFileNames();
    return names.isEmpty() ? QString() : names.front();
}

QStringList ScriptedDialogue::chooseOpenFiles(const QString &title, const QString &filter)
{
    (void)filter;
    FShown.append({Kind::OpenFiles, title});
    return nextFileNames();
}

QString ScriptedDialogue::chooseSaveFile(const QString &title, const QString &filter,
                                         const QString &defaultSuffix)
{
    (void)filter;
    (void)defaultSuffix;
    FShown.append({Kind::SaveFile, title});
    const QStringList names = nextFileNames();
    return names.isEmpty() ? QString() : names.front();
}

std::optional<QString> ScriptedDialogue::inputText(const QString &title, const QString &prompt)
{
    (void)prompt;
    FShown.append({Kind::InputText, title});
    return FTexts.isEmpty() ? std::nullopt : FTexts.dequeue();
}
