/*
 * Builds the text lines of an export from concordance lines already loaded, taking them in the
 * order given and asking the caller's lookup for file names.
 */
#include "core/results/concordance_export.h"

#include "core/common/native_file_name.h"
#include "core/results/concordance_line.h"
#include "core/results/match_context.h"

QStringList MakeExportLines(const std::vector<TConcordanceLine> &rows, const TExportOptions &options,
                            const std::function<QString(int)> &fileNameOf)
{
    qsizetype count = qsizetype(rows.size());
    // The limit counts matches, not output lines: with 10 matches, MaxLines 3 and file names
    // shown, 6 lines result.
    if (options.MaxLines > 0 && options.MaxLines < count)
        count = options.MaxLines;

    QStringList lines;
    for (qsizetype i = 0; i < count; ++i) {
        const TConcordanceLine &row = rows[size_t(i)];
        if (options.ShowFileNames)
            lines.append(DisplayFileName(fileNameOf(row.Match.FileNameIndex)));
        QString line;
        if (options.LineNumbers)
            line = QStringLiteral("Line %1: ").arg(row.Match.LineNo);
        line += row.TextBefore + MatchJoint(row.BreakBeforeMatch) + QStringLiteral("[[");
        // One "_" per UTF-16 code unit, so a character stored as a surrogate pair gives two.
        line += options.ConcealHits ? QString(row.TextMatch.size(), u'_') : row.TextMatch;
        line += QStringLiteral("]]") + MatchJoint(row.BreakAfterMatch) + row.TextAfter;
        lines.append(line);
    }
    return lines;
}
