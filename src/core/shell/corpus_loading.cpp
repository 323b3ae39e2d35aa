/*
 * Turns a list of chosen file names into files added to a session's corpus. Names whose key the
 * corpus or an earlier name already gave are dropped first. The rest are walked in order: a
 * settings file changes the session's settings, and each unbroken stretch of corpus files between
 * settings files is indexed as one run. Failures are either collected in the result or thrown, and
 * the StopProcessing flag ends the walk.
 */
#include "core/shell/corpus_loading.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/xml_settings_file.h"
#include "core/shell/session.h"

#include <QFileInfo>
#include <QSet>

bool IsXmlSettingsFileName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("xxs"), Qt::CaseInsensitive) == 0;
}

QString CorpusFileKey(const QString &fileName)
{
    return CanonicalOrAbsolutePath(fileName);
}

TDistinctCorpusFiles DistinctCorpusFiles(const TSession &session, const QStringList &files)
{
    QSet<QString> held;
    for (int i = 0; i < session.corpusCount(); ++i)
        held.insert(CorpusFileKey(session.corpusFile(i).FileName()));
    TDistinctCorpusFiles distinct;
    for (const QString &file : files) {
        // Settings files skip the key check because their order matters: the same one may be
        // chosen again to bring its settings back for later files.
        if (IsXmlSettingsFileName(file)) {
            distinct.Files.append(file);
            continue;
        }
        const QString key = CorpusFileKey(file);
        if (held.contains(key)) {
            distinct.Repeated.append(file);
            continue;
        }
        // Recording the key here catches repeats within the list too: for b.txt, b.txt the first
        // goes to Files, the second to Repeated.
        held.insert(key);
        distinct.Files.append(file);
    }
    return distinct;
}

namespace {

// Most errors name their file already (FileError, XmlError); a value that cannot be
// converted does not.
QString failureNamingFile(const QString &file, const QString &message)
{
    return message.contains(file) ? message : file + QStringLiteral(": ") + message;
}

void noteFilesWithoutWords(const TSession &session, int from, TCorpusLoadResult &result)
{
    for (int k = from; k < session.corpusCount(); ++k) {
        const TIndexedFile &file = session.corpusFile(k);
        // A file that was not parsed is skipped, since its zero count says nothing about the
        // settings.
        if (file.Parced() && file.IndexedWordsCount() == 0)
            result.FilesWithoutWords.append(file.FileName());
    }
}

// Indexes the corpus files files[from .. to) side by side; returns whether to go on.
bool loadCorpusRun(TSession &session, const QStringList &files, qsizetype from, qsizetype to,
                   ProgressSink &progress, bool stopAtFirstError, TCorpusLoadResult &result)
{
    const QStringList run = files.mid(from, to - from);
    const int corpusBefore = session.corpusCount();
    const TCorpusIndexing indexed = session.AddFilesToCorpus(run, &progress, stopAtFirstError, double(from));
    // Here k counts from the start of the run, not of the whole list, so names come from run[k].
    for (int k = 0; k < indexed.Handled; ++k) {
        if (!indexed.Errors[size_t(k)])
            continue;
        if (stopAtFirstError)
            std::rethrow_exception(indexed.Errors[size_t(k)]);
        try {
            std::rethrow_exception(indexed.Errors[size_t(k)]);
        } catch (const Error &error) {
            result.Failures.append(failureNamingFile(run[k], error.message()));
        }
    }
    if (StopProcessing) {
        // The removal comes before the listing below, so the cancelled file cannot be named there.
        if (indexed.Cancelled)
            session.RemoveLastCorpusFile();
        noteFilesWithoutWords(session, corpusBefore, result);
        return false;
    }
    noteFilesWithoutWords(session, corpusBefore, result);
    return true;
}

} // namespace

TCorpusLoadResult LoadCorpusFiles(TSession &session, const QStringList &chosen, ProgressSink &progress,
                                  bool stopAtFirstError)
{
    TCorpusLoadResult result;
    TDistinctCorpusFiles distinct = DistinctCorpusFiles(session, chosen);
    result.AlreadyInCorpus = std::move(distinct.Repeated);
    const QStringList &files = distinct.Files;
    // A flag still set from an earlier stop would keep the loop below from starting.
    StopProcessing = false;
    progress.setAllVisible(true);
    progress.setAllRange(0, double(files.size()));
    progress.setAllValue(0);
    qsizetype handled = 0;
    while (handled < files.size() && !StopProcessing) {
        if (IsXmlSettingsFileName(files[handled])) {
            try {
                // On an error the settings stay as they were, so later files are indexed with the
                // previous ones.
                loadXmlSettingsFile(session.Settings, files[handled]);
                result.LastXmlSettingsFile = QFileInfo(files[handled]).fileName();
            } catch (const Error &error) {
                if (stopAtFirstError)
                    throw;
                result.Failures.append(failureNamingFile(files[handled], error.message()));
            }
            ++handled;
        } else {
            // The corpus files up to the next settings file share the settings.
            qsizetype end = handled;
            // For a.txt, b.txt, s.xxs, c.txt the runs are 0 to 2 and 3 to 4, with the settings
            // applied between them.
            while (end < files.size() && !IsXmlSettingsFileName(files[end]))
                ++end;
            const bool goOn = loadCorpusRun(session, files, handled, end, progress, stopAtFirstError, result);
            handled = end;
            if (!goOn)
                break;
        }
        progress.setAllValue(double(handled));
        progress.processEvents();
    }
    return result;
}
