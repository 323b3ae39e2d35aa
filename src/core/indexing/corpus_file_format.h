#pragma once
// Which reader a corpus file goes to, told by its name alone: ".xml" in any letter
// case is XML, ".vrt" (any case) a vertical file of one token per line with structure
// tags on lines of their own, ".conllu" (any case) CoNLL-U, everything else plain text
// (files without an extension, such as the Brown corpus's, included).

#include <QString>

enum class TCorpusFormat { cfPlainText, cfXml, cfVertical, cfConllu };

TCorpusFormat corpusFileFormat(const QString &fileName);

// Vertical and CoNLL-U files: one token per line, columns separated by tabs.
inline bool isTokenPerLine(TCorpusFormat format)
{
    return format == TCorpusFormat::cfVertical || format == TCorpusFormat::cfConllu;
}
