/*
 * Keeps a list of strings in the order ExceptionLess defines and moves it to and from text files.
 * Sorting and inserting share that comparison, which the binary search in InsertException depends
 * on. Reading does not sort, so loaded entries must pass through SortedExceptions before one is
 * inserted.
 */
#include "core/dialogs/exception_list.h"

#include "core/common/text_lines_file.h"

#include <QStringDecoder>
#include <algorithm>

bool ExceptionLess(const QString &left, const QString &right)
{
    const int folded = left.compare(right, Qt::CaseInsensitive);
    // "apple" and "Apple" tie when case is ignored, so the code units decide and "Apple" comes
    // first.
    return folded != 0 ? folded < 0 : left < right;
}

QStringList SortedExceptions(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(), ExceptionLess);
    return entries;
}

int InsertException(QStringList &entries, const QString &entry)
{
    // upper_bound puts a duplicate after the entries equal to it.
    const auto place = std::upper_bound(entries.begin(), entries.end(), entry, ExceptionLess);
    const qsizetype index = place - entries.begin();
    entries.insert(index, entry);
    return int(index);
}

QStringList ReadExceptionsFile(const QString &fileName)
{
    const QByteArray bytes = readWholeFile(fileName);
    // The decoder drops the byte-order mark it was chosen by.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return splitTextLines(decoder.decode(bytes));
}

void WriteExceptionsFile(const QString &fileName, const QStringList &entries)
{
    writeTextLinesFile(fileName, entries);
}
