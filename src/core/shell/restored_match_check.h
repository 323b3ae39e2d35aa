#pragma once
// Whether the matches a workspace brought back still fit its corpus. A workspace keeps
// the matches of its distributions, with their file offsets, but not the text they
// were found in; its corpus is indexed afresh when it is loaded. A corpus file edited
// since the workspace was saved no longer has the matched words where the offsets
// say, and a concordance of those matches would show other text.

#include <QString>
#include <QStringList>

class TSession;

// The corpus files (paths as the corpus holds them) that do not hold the matches of
// the distributions from registry position `firstDocument` on: a match that does not
// begin where a word of the file's fresh index begins, or does not end where one ends,
// or whose encoding is not the file's. Files not in the corpus, or not indexed, are
// left out. Walks the index of every file the matches name, once.
QStringList CorpusFilesNotFittingMatches(TSession &session, int firstDocument);

// "The matches of this workspace no longer fit these corpus files, which have changed
// since it was saved; their concordance lines would show other text: <paths>"
QString ChangedCorpusFilesMessage(const QStringList &files);
