#include "core/results/concordance_export.h"

#include "core/search/match.h"

QStringList MakeExportLines(const std::vector<TMatch> &matches, const TExportOptions &options,
                            const std::function<QString(int)> &fileNameOf)
{
    qsizetype count = qsizetype(matches.size());
    if (options.MaxLines > 0 && options.MaxLines < count)
        count = options.MaxLines;

    QStringList lines;
    for (qsizetype i = 0; i < count; ++i) {
        const TMatch &match = matches[size_t(i)];
        if (options.ShowFileNames)
            lines.append(fileNameOf(match.FileNameIndex));
        QString line;
        if (options.LineNumbers)
            line = QStringLiteral("Line %1: ").arg(match.LineNo);
        line += match.TextBefore + QStringLiteral("[[");
        line += options.ConcealHits ? QString(match.TextMatch.size(), u'_') : match.TextMatch;
        line += QStringLiteral("]]") + match.TextAfter;
        lines.append(line);
    }
    return lines;
}
