/*
 * Gives a command a TSession whose settings file lives in a private subfolder. Loading first
 * replaces that copy with the chosen file and lets the session read it, then applies the --set
 * assignments to the settings in memory, so they are made on top of what the file says.
 */
#include "cli_session.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/text_lines_file.h"
#include "core/common/private_folder.h"
#include "core/indexing/corpus_file_access.h"
#include "core/dialogs/setting_assignments.h"
#include "core/shell/user_profile.h"

#include <QFile>

CliSession::CliSession()
    : FPrivateFolder(TPrivateFolder::current()),
      FFolder(FPrivateFolder->createSubfolder(QStringLiteral("settings-")))
{
    FSession = std::make_unique<TSession>(appSettings(), FFolder + QStringLiteral("/settings3.xml"));
}

CliSession::~CliSession()
{
    // The session must go before the folder that holds its settings file. Left to member
    // destruction it would go only after this body, when the folder is already removed.
    FSession.reset();
    FPrivateFolder->removeSubfolder(FFolder);
}

void CliSession::loadSettingsFrom(const QString &settingsFile)
{
    const QString copy = FSession->settingsFile();
    // Without this, a settingsFile that does not exist would leave the session reading the copy of
    // an earlier load.
    QFile::remove(copy);
    if (NativeFileExists(settingsFile))
        writeWholeFile(copy, readWholeFile(settingsFile));
    try {
        FSession->LoadSettings();
    } catch (const Error &error) {
        // The session reads the private copy; the user knows the file by its own name.
        QString message = error.message();
        throw Error(message.replace(copy, settingsFile));
    }
}

void CliSession::loadSettings(const CliSettingsSource &source)
{
    if (!source.settingsFile.isEmpty())
        requireExistingFile(source.settingsFile);
    loadSettingsFrom(source.settingsFile.isEmpty() ? DefaultSettingsFile() : source.settingsFile);
    for (const CliAssignment &assignment : source.assignments) {
        try {
            AssignSetting(FSession->Settings, assignment.name, assignment.value);
        } catch (const ConversionError &error) {
            // Rethrown as UsageError so that main ends with status 2, a wrong command line, not 1.
            throw UsageError(QStringLiteral("--set %1=%2: %3").arg(assignment.name, assignment.value, error.message()));
        }
    }
}

void requireExistingFile(const QString &path)
{
    RequireCorpusFile(path);
}
