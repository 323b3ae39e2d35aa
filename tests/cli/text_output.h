#pragma once
// Reading back the text output of tarnvale-cli search.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The distributions of a text output: for each, its lines after the separator line.
inline std::vector<QStringList> distributionChunks(const QByteArray &out)
{
    std::vector<QStringList> chunks;
    const QString separator(80, QLatin1Char('-'));
    for (const QString &line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line == separator)
            chunks.emplace_back();
        else if (!chunks.empty())
            chunks.back().append(line);
    }
    return chunks;
}
