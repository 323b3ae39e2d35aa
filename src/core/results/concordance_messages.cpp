/*
 * Builds the user's texts from messages that are already complete, one per file.
 */
#include "core/results/concordance_messages.h"

QString UnreadableFilesText(const QStringList &unreadableFiles)
{
    if (unreadableFiles.isEmpty())
        return QString();
    QStringList lines{QStringLiteral("Some lines are empty because their corpus files could not be read:")};
    lines += unreadableFiles.mid(0, kUnreadableFilesNamed);
    // 12 files leave 2 unnamed; 4 files give -6, and neither branch below adds a line.
    const qsizetype unnamed = unreadableFiles.size() - kUnreadableFilesNamed;
    if (unnamed == 1)
        lines.append(QStringLiteral("and 1 more file"));
    else if (unnamed > 1)
        lines.append(QStringLiteral("and %1 more files").arg(unnamed));
    return lines.join(u'\n');
}

QString ExportEmptyLinesQuestion(const QStringList &unreadableFiles)
{
    // For an empty list only the question remains, after two line breaks.
    return UnreadableFilesText(unreadableFiles) + QStringLiteral("\n\nExport the lines anyway?");
}
