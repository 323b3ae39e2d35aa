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
};

// Clears StopProcessing, shows the overall bar (0 .. number of files) and handles the
// files in order until StopProcessing is set: a ".xxs" file (any letter case) is applied
// as an XML settings file, so corpus files later in the list are indexed with it; any
// other file is added to the corpus and indexed. A file whose indexing was cancelled is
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
