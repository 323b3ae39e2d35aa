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
