#pragma once
// Small text helpers shared by the plain-text and XML parsers for the words and
// parts of speech they index.

#include <QString>
#include <QStringView>

// A word or part of speech as indexed: without leading and trailing spaces and
// control characters (codes up to 32).
QStringView trimmedWordText(QStringView text);

// `target` becomes `text`. The storage of `target` is kept, so a buffer that has grown
// once never allocates again.
void assignKeepingStorage(QString &target, QStringView text);

// `target` becomes empty and keeps its storage. Resizing a string that never held
// anything would allocate it afresh at every call.
inline void emptyKeepingStorage(QString &target)
{
    if (!target.isEmpty())
        target.resize(0);
}
