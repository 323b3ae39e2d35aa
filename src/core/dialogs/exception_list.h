#pragma once
// The sentence delimiters exceptions list as the exceptions dialog keeps it: sorted at
// all times, duplicates and empty entries allowed (they are kept as the user typed
// them). Its files are plain text, one entry per line.

#include <QString>
#include <QStringList>

// The list's order: letters compare without regard to case first, so "apple" and
// "Apple" stand together; case and then the code units break ties.
bool ExceptionLess(const QString &left, const QString &right);

// `entries` in the list's order.
QStringList SortedExceptions(QStringList entries);

// Inserts `entry` at its sorted place in the sorted list `entries`; returns its index.
int InsertException(QStringList &entries, const QString &entry);

// The file dialogs of "&Load..." and "&Save...".
inline const QString ExceptionsLoadTitle = QStringLiteral("Load New Sentence Delimiters Exceptions");
inline const QString ExceptionsLoadFilter = QStringLiteral("Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*");
inline const QString ExceptionsSaveTitle = QStringLiteral("Save Sentence Delimiters Exceptions");
inline const QString ExceptionsSaveFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString ExceptionsFileSuffix = QStringLiteral("TXT");

// "&Load...": the lines of `fileName`, one entry per line, in file order. The file is
// read as UTF-8 unless it starts with the byte-order mark of another Unicode encoding
// (UTF-16 or UTF-32, either byte order); a mark is not part of the first entry.
// Throws FileError.
QStringList ReadExceptionsFile(const QString &fileName);

// "&Save...": the entries, one per line, UTF-8 with the byte-order mark EF BB BF and a
// line feed after each; the file is replaced completely or not at all. Throws FileError.
void WriteExceptionsFile(const QString &fileName, const QStringList &entries);
