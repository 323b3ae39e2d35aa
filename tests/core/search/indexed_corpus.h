#pragma once
// Small corpora for search tests: texts written to a temporary folder and indexed by
// the real indexer, under settings that make the structure plain:
//   "."      ends a sentence (no abbreviation, quote or capital rules)
//   line feed ends a paragraph
//   "<Sec>"  ends a section (sections are numbered, not named)
//   words are separated by spaces and the default delimiters; no part-of-speech tags.

#include "core/indexing/indexed_file.h"
#include "core/search/search_engine.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// Applies the defaults, then the plain-structure settings above.
void usePlainStructureSettings();

class IndexedCorpus {
public:
    // Writes `text` (UTF-8) as file `name` and indexes it with the current settings.
    TIndexedFile &add(const QString &name, const QByteArray &text);
    std::vector<TIndexedFile *> files() const;

private:
    QTemporaryDir FDir;
    std::vector<std::unique_ptr<TIndexedFile>> FFiles;
};

// Every match of a bin set, in order of BeginOffest, written as
// "<WordsFromBeginning>/<WordsFromEnd>" (sentence sets) or
// "<SentecesFromBeginning>/<SentecesFromEnd>" (other sets), then ":<Percent>".
QStringList describeMatches(const TBinSet &set);
// Totals as "words sentences paragraphs sections matches texts".
QString describeTotals(const TBinSet &set);
// Everything a search gives, one line per group, set, bin and match (with its file
// name, without folder).
QStringList describeSearch(const TSearchEngine &engine);
