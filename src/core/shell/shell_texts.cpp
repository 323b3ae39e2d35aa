/*
 * Builds the shell's status, caption and message texts from the arguments alone; no state is kept,
 * and showing the result is left to the caller. The status and caption texts pass a path through
 * DisplayFileName, while the messages insert names exactly as given, so their callers must supply
 * them in the form to be shown. FilesWithoutWordsMessage is put together from NoWordsWarning, one
 * call per file.
 */
#include "core/shell/shell_texts.h"

#include "core/common/native_file_name.h"
#include "core/indexing/corpus_file_format.h"

QString CorpusStatusText(int fileCount)
{
    if (fileCount == 0)
        return QStringLiteral("No files loaded");
    // The singular needs its own text, since the general line below would give "1 files".
    if (fileCount == 1)
        return QStringLiteral("1 file in current corpus");
    return QString::number(fileCount) + QStringLiteral(" files in current corpus");
}

QString TextFileStatusText(const QString &fileName)
{
    return QStringLiteral("Text File: ") + DisplayFileName(fileName);
}

QString TextViewerCaption(const QString &fileName)
{
    return QStringLiteral("Text file - [") + DisplayFileName(fileName) + QLatin1Char(']');
}

QString XmlSettingsLoadedMessage(const QString &fileNameWithoutFolder)
{
    return QStringLiteral("XML settings is loaded from file ") + fileNameWithoutFolder
           + QLatin1Char('.');
}

QString FilesNotLoadedMessage(const QStringList &failures)
{
    // An empty list still yields the heading.
    return QStringLiteral("These files could not be loaded:\n") + failures.join(u'\n');
}

QString NoWordsWarning(const QString &fileName)
{
    QString check;
    // There is no default branch: a format without a case leaves check empty, and the message ends
    // after its first sentence.
    switch (corpusFileFormat(fileName)) {
    case TCorpusFormat::cfXml:
        check = QStringLiteral("Check the XML settings (Options > XML Settings...): its presets read TEI and "
                               "BNC XML, and their files tei.xxs and bnc.xxs can also be loaded with the corpus, "
                               "before the files they are for.");
        break;
    case TCorpusFormat::cfVertical:
    case TCorpusFormat::cfConllu:
        check = QStringLiteral("Check that it holds one token per line, its columns separated by tabs.");
        break;
    case TCorpusFormat::cfPlainText:
        check = QStringLiteral("Check that it is a text file, and the Text Settings and Tag Settings (File "
                               "menu).");
        break;
    }
    return QStringLiteral("No words were found in %1. ").arg(fileName) + check;
}

QString FilesWithoutWordsMessage(const QStringList &fileNames)
{
    QStringList warnings;
    for (const QString &fileName : fileNames)
        warnings.append(NoWordsWarning(fileName));
    // Two names give two warnings with one blank line between them; an empty list gives an empty
    // string.
    return warnings.join(QStringLiteral("\n\n"));
}

QString FilesAlreadyInCorpusMessage(const QStringList &files)
{
    return QStringLiteral("These files are already in the corpus and were not loaded again:\n") + files.join(u'\n');
}
