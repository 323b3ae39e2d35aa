/*
 * Matches a file name's suffix against three known ones, with plain text as the fallback.
 */
#include "core/indexing/corpus_file_format.h"

#include <QFileInfo>

TCorpusFormat corpusFileFormat(const QString &fileName)
{
    // suffix() takes what follows the last dot: "a.xml.txt" gives "txt", hence plain text.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
        return TCorpusFormat::cfXml;
    if (suffix.compare(QLatin1String("vrt"), Qt::CaseInsensitive) == 0)
        return TCorpusFormat::cfVertical;
    if (suffix.compare(QLatin1String("conllu"), Qt::CaseInsensitive) == 0)
        return TCorpusFormat::cfConllu;
    return TCorpusFormat::cfPlainText;
}
