#pragma once
// The context of a match in a token-per-line corpus file (vertical, CoNLL-U), rebuilt
// from the words of its lines: the pieces hold the word forms the index holds, joined
// by single spaces, never columns, tags, comments or line breaks. The context before
// ends with a space and the one after begins with one, as in running text.
//
// The widths count characters of the rebuilt text: the context before is the last
// `width` characters of the words before the match, the one after the first `width`
// of those after it. The lines around the match are read in blocks that grow until
// they give that many characters or reach an end of the file (or a megabyte each side).
//
// Which words belong to the match: those whose first character lies between the
// match's first and last character, as the index recorded them.

#include "core/indexing/corpus_file_format.h"
#include "core/results/corpus_context_reader.h"

#include <QByteArray>
#include <functional>

class TMatch;

// An open token-per-line file as the context reader sees it.
struct TTokenLineFile {
    // The bytes [begin, end) of the file; throws FileError when they cannot be read.
    std::function<QByteArray(qint64 begin, qint64 end)> readRange;
    qint64 size = 0;
    qint64 contentStart = 0;  // bytes of its byte-order mark
    bool utf16 = false;
    bool bigEndian = false;
    TCorpusFormat format = TCorpusFormat::cfVertical;
};

// The file must hold the match (TCorpusContextReader checks it first).
TContextPieces ReadTokenLineContext(const TTokenLineFile &file, const TMatch &match, const TContextWidths &widths);
