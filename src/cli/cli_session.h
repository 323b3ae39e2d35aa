#pragma once
// The session of one command-line run. Its settings file is a private copy in a
// folder of the process's private folder (private_folder.h), which goes with the
// process however it ends: the run reads the user's settings (or the file given) through it,
// and whatever the run writes back (a batch run saves and restores the settings, a
// search saves them) goes to the copy, so the user's own file is left as it was.

#include "cli_arguments.h"

#include "core/shell/headless_documents.h"
#include "core/shell/session.h"

#include <memory>

class TPrivateFolder;

class CliSession {
public:
    // Makes the temporary folder. Throws FileError when it cannot.
    CliSession();
    ~CliSession();
    CliSession(const CliSession &) = delete;
    CliSession &operator=(const CliSession &) = delete;

    // Resets the settings and reads them from `settingsFile` when it exists (the
    // user's settings file: DefaultSettingsFile()). A file that cannot be read, converted
    // or used (see TSession::LoadSettings) throws Error with a message that names
    // `settingsFile`; the defaults are in force then.
    void loadSettingsFrom(const QString &settingsFile);
    // Reads the settings of `source` (loadSettingsFrom: its file, or the user's settings
    // file when it names none, which must then exist), then makes each --set in turn
    // (AssignSetting). A --set refused throws UsageError "--set NAME=VALUE: <why>".
    void loadSettings(const CliSettingsSource &source);

    TSession &session() { return *FSession; }
    THeadlessDocumentFactory &factory() { return FFactory; }

private:
    std::shared_ptr<TPrivateFolder> FPrivateFolder;
    QString FFolder;
    std::unique_ptr<TSession> FSession;
    THeadlessDocumentFactory FFactory;
};

// Throws FileError "cannot open <path>: <reason>" when `path` is not a regular file
// that can be read (RequireCorpusFile).
void requireExistingFile(const QString &path);
