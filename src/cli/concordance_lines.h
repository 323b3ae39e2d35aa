#pragma once
// --concordance: after a distribution's table, for every bin with matches a line with
// the concordance caption ("<title>, position: <label>") and then one export line per
// match, before[[match]]after, read from the corpus files. The messages of files whose
// lines are empty (they could not be read) are added to `unreadable`, each once.

#include <QStringList>

class TResultsDocument;

void AppendConcordanceLines(TResultsDocument &document, QStringList &lines, QStringList &unreadable);
