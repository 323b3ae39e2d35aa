#pragma once
// TSession: the state of one working session of the program, shared by the desktop
// windows and the command-line tool: the corpus, the registry of open child documents,
// the settings object and the per-user settings file, the current workspace path and
// the flags NeedToReparceCorpus and BatchRunning. The desktop's main window owns one;
// so does a command-line run.
//
// Ownership: the session owns the corpus files (freed when removed, and on
// destruction); it does not own the settings object, the progress sinks it is given,
// or the registered documents (see TChldForms). Destroying the session closes every
// registered document first, then frees the corpus.
//
// TSession::current() is the session that child documents announce themselves to
// (child_form_events.h): the most recently created one that still exists.

#include "core/indexing/corpus_indexer.h"
#include "core/settings/app_settings.h"
#include "core/shell/chld_forms.h"

#include <QString>
#include <memory>
#include <vector>

class ProgressSink;
class TIndexedFile;

class TSession {
public:
    // `settingsFile` is FSettingsFile, fixed for the session's life.
    explicit TSession(TAppSettings &settings = appSettings(), QString settingsFile = QString());
    TSession(const TSession &) = delete;
    TSession &operator=(const TSession &) = delete;
    ~TSession();

    static TSession *current();

    TAppSettings &Settings;
    bool BatchRunning = false;
    QString WorkSpaceFile;
    bool NeedToReparceCorpus = false;

    const QString &settingsFile() const { return FSettingsFile; }
    // Resets the settings to their defaults, then reads FSettingsFile when it exists.
    // A file that cannot be read or converted, or that asks for numbers of bins that
    // cannot mean anything (CheckDistributionBins), throws (FileError, XmlError,
    // ConversionError) and leaves the defaults in place, never a mixture; the file is
    // first copied to "<settings file>.unreadable", since the next save replaces it.
    void LoadSettings();
    // Writes the settings to FSettingsFile, completely or not at all. Creates the
    // settings folder (one level) when it is missing. Throws FileError.
    void SaveSettings() const;

    // The corpus, in load order.
    int corpusCount() const { return int(FCorpus.size()); }
    bool corpusEmpty() const { return FCorpus.empty(); }
    TIndexedFile &corpusFile(int index) const { return *FCorpus.at(size_t(index)); }
    bool CorpusContains(const TIndexedFile *file) const;

    // Indexes FileName with `progress` (may be null) and appends it to the corpus; a
    // file whose indexing was cancelled is appended with the index built so far. A
    // file that does not exist (or is a folder) throws FileError, and an indexing error
    // propagates; in both cases the corpus stays as it was.
    TIndexedFile &AddFileToCorpus(const QString &FileName, ProgressSink *progress);
    // AddFileToCorpus for each of `FileNames` in order, the files indexed on every core
    // (IndexCorpusFiles) with the same result. A name that is no file gets the
    // FileError of AddFileToCorpus as its error. With `stopAtFirstError` the run ends
    // at the first file that fails; a file cut short by Cancel is appended with what
    // was found and ends it too. Handled counts the names dealt with; Errors holds the
    // error of each name, or null. The overall bar shows `allBase` + names handled.
    TCorpusIndexing AddFilesToCorpus(const QStringList &FileNames, ProgressSink *progress, bool stopAtFirstError,
                                     double allBase = 0);
    // Frees the newest corpus file (one whose indexing was cancelled); nothing when empty.
    void RemoveLastCorpusFile();
    // Frees `file` and removes it from the corpus; nothing when it is not in the corpus.
    // Registered documents are told before any file is freed (here and below).
    void RemoveCorpusFile(const TIndexedFile *file);
    // "Remove" in the View files dialog: closes the text viewers showing `path`, then
    // frees `file` when it is in the corpus.
    void RemoveCorpusFileAndViewers(const TIndexedFile *file, const QString &path);
    // Frees every corpus file in order and empties the corpus. Documents stay open
    // (documents referring to a freed file are told so first).
    void UnloadCorpus();
    // Re-indexes every corpus file in order until StopProcessing is set; clears
    // NeedToReparceCorpus only when that did not happen. Errors propagate.
    void ReparceAllFiles(ProgressSink &progress);

    // The open child documents, oldest first.
    TChldForms ChldForms;

private:
    void keepUnreadableSettingsFile() const noexcept;

    const QString FSettingsFile;
    std::vector<std::unique_ptr<TIndexedFile>> FCorpus;
    TSession *FPrevious = nullptr;
};
