/*
 * Builds the shell's user-visible strings by joining fixed English wording with a count, a path or
 * a list, keeping no state.
 */
#include "core/shell/shell_texts.h"

QString CorpusStatusText(int fileCount)
{
    if (fileCount == 0)
        return QStringLiteral("No files loaded");
    if (fileCount == 1)
        return QStringLiteral("1 file in current corpus");
    // Zero and one have returned above, so the plural fits: 2 gives "2 files in current corpus".
    return QString::number(fileCount) + QStringLiteral(" files in current corpus");
}

QString TextFileStatusText(const QString &fileName)
{
    return QStringLiteral("Text File: ") + fileName;
}

QString TextViewerCaption(const QString &fileName)
{
    return QStringLiteral("Text file - [") + fileName + QLatin1Char(']');
}

QString XmlSettingsLoadedMessage(const QString &fileNameWithoutFolder)
{
    return QStringLiteral("XML settings is loaded from file ") + fileNameWithoutFolder
           + QLatin1Char('.');
}

QString FilesNotLoadedMessage(const QStringList &failures)
{
    // The separator goes between entries, so no line break follows the last one.
    return QStringLiteral("These files could not be loaded:\n") + failures.join(u'\n');
}
