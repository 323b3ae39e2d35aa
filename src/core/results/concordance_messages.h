#pragma once
// What a concordance window tells the user when some of its lines could not be read
// from their corpus files (TConcordanceDocument::UnreadableFiles).

#include <QString>
#include <QStringList>

// How many files the texts name before they only count the rest: a corpus may hold
// thousands of files, and a message must still fit on the screen.
inline constexpr int kUnreadableFilesNamed = 10;

// The notice shown in the window: a first line saying why lines are empty, then one
// line per file ("cannot open /a.txt: No such file or directory"), and for files past
// the first kUnreadableFilesNamed the line "and <n> more files". Empty when there are
// no such files.
QString UnreadableFilesText(const QStringList &unreadableFiles);

// The question asked before lines with such empty lines are printed or saved.
QString ExportEmptyLinesQuestion(const QStringList &unreadableFiles);
