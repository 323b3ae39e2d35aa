#pragma once
// The work of "Load Corpus File(s)..." once the user has chosen the files.

#include <QString>
#include <QStringList>

class ProgressSink;
class TSession;

// Clears StopProcessing, shows the overall bar (0 .. number of files) and handles the
// files in order until StopProcessing is set: a ".xxs" file (any letter case) is applied
// as an XML settings file, so corpus files later in the list are indexed with it; any
// other file is added to the corpus and indexed. A file whose indexing was cancelled is
// removed again; the files before it stay. Events run after each file.
//
// Returns the name, without folder, of the last XML settings file applied; empty when
// none. Errors propagate and end the loop (files already loaded stay).
QString LoadCorpusFiles(TSession &session, const QStringList &files, ProgressSink &progress);

bool IsXmlSettingsFileName(const QString &fileName);
