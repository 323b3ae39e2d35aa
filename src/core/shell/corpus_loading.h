#pragma once
// The work of "Load Corpus File(s)..." once the user has chosen the files.

#include <QString>
#include <QStringList>

class ProgressSink;
class TSession;

struct TCorpusLoadResult {
    // The name, without folder, of the last XML settings file applied; empty when none.
    QString LastXmlSettingsFile;
    // One message per file that could not be loaded, in the order chosen; each names
    // its file and the reason.
    QStringList Failures;
    // The corpus files loaded that gave no word, in the order chosen: most likely read
    // with settings that do not fit them (NoWordsWarning says what to check).
    QStringList FilesWithoutWords;
    // The chosen files that the corpus already held (or that were chosen twice), as
    // chosen, in order; they were not loaded again.
    QStringList AlreadyInCorpus;
};

// What makes two names one corpus file: the canonical path (links and "." or ".."
// resolved), or the absolute path of a name that is no file.
QString CorpusFileKey(const QString &fileName);

struct TDistinctCorpusFiles {
    QStringList Files;      // to load, in the order given
    QStringList Repeated;   // left out, in the order given
};
// Leaves out the names of files that `session`'s corpus already holds or that an
// earlier name of `files` already gave: a file loaded twice counts its words twice in
// every search. XML settings files (IsXmlSettingsFileName) are kept whatever they name.
TDistinctCorpusFiles DistinctCorpusFiles(const TSession &session, const QStringList &files);

// Clears StopProcessing, leaves out the files that the corpus already holds
// (DistinctCorpusFiles, named in AlreadyInCorpus), shows the overall bar (0 .. number of
// files left) and handles those files in order until StopProcessing is set: a ".xxs"
// file (any letter case) is applied as an XML settings file, so corpus files later in
// the list are indexed with it; any other file is added to the corpus and indexed. A file whose indexing was cancelled is
// removed again; the files before it stay. Events run after each file.
//
// A file that cannot be read or indexed (missing, a folder, malformed XML) is left out
// and the others are still loaded: the user chose them all, and one bad file among
// hundreds must not cost the rest. Its error goes into Failures. Other errors (out of
// memory) propagate and end the loop; files already loaded stay.
//
// With `stopAtFirstError` (the command-line tool, where one bad name ends the run) the
// first such error propagates instead, and the files after it are not loaded.
TCorpusLoadResult LoadCorpusFiles(TSession &session, const QStringList &files, ProgressSink &progress,
                                  bool stopAtFirstError = false);

bool IsXmlSettingsFileName(const QString &fileName);
