#include "cli_session.h"

#include "core/common/errors.h"
#include "core/common/private_folder.h"

#include <QFile>
#include <QFileInfo>

CliSession::CliSession()
    : FPrivateFolder(TPrivateFolder::current()),
      FFolder(FPrivateFolder->createSubfolder(QStringLiteral("settings-")))
{
    FSession = std::make_unique<TSession>(appSettings(), FFolder + QStringLiteral("/settings3.xml"));
}

CliSession::~CliSession()
{
    FSession.reset();
    FPrivateFolder->removeSubfolder(FFolder);
}

void CliSession::loadSettingsFrom(const QString &settingsFile)
{
    const QString copy = FSession->settingsFile();
    QFile::remove(copy);
    QFile original(settingsFile);
    if (original.exists() && !original.copy(copy))
        throw FileError::cannot(QStringLiteral("read"), settingsFile, original.errorString());
    try {
        FSession->LoadSettings();
    } catch (const Error &error) {
        // The session reads the private copy; the user knows the file by its own name.
        QString message = error.message();
        throw Error(message.replace(copy, settingsFile));
    }
}

void requireExistingFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw FileError::cannot(QStringLiteral("open"), path, QStringLiteral("No such file or directory"));
}
