#pragma once
// The concordance of a distribution as data: for every bin with matches, in bin order,
// one record per match in the order the search found them, as the concordance window of
// that bin shows it. The position is the match's as the workspace stores it
// (BeginOffest, EndOffset), the file its corpus file's full name as shown (U+FFFD for
// each byte of the name that is not UTF-8), and the contexts the window's, split where
// the window puts the brackets: left + "[" + match + "]" + right is the window's line
// (a line break beside the match is the one space outside the brackets, kept with the
// context on its side).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TConcordanceDocument;
class TResultsDocument;

// For every bin of `document` with matches, in bin order, the concordance window that
// bin opens (its lines in the order the search found them), with the bin's row. When
// `unreadable` is given, the messages of the files whose lines were left empty
// (TConcordanceDocument::UnreadableFiles) are added to it, each once.
void ForEachBinConcordance(const TResultsDocument &document,
                           const std::function<void(int row, const TConcordanceDocument &concordance)> &visit,
                           QStringList *unreadable = nullptr);

struct TConcordanceRecord {
    QString label;      // the bin's
    QString file;
    qint64 start = 0;
    qint64 end = 0;
    QString left;
    QString match;
    QString right;
};

// Reads the contexts from the corpus files; a file that cannot be read gives empty
// contexts, as in the window, and its message in `unreadable` when given.
std::vector<TConcordanceRecord> ConcordanceRecords(const TResultsDocument &document,
                                                   QStringList *unreadable = nullptr);
