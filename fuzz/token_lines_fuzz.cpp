// A token-per-line corpus file (vertical or CoNLL-U, by the first input byte, which
// also picks the part-of-speech column and whether the file is UTF-16) indexed and
// walked, then the concordance context of some of its words read back.
//
// Promises checked: every word item spans text inside the file; the context read at a
// word's item gives that word as the match, as the index holds it (letter case kept),
// and no context is longer than asked for.
//
// Inputs are capped at 12 KB: the reader's buffer slides by 9,216 characters once the
// scan passes 9,728, so 12 KB of text reaches the first fill, a slide and the end of
// the file after it, and a line longer than the kept part of the buffer.

#include "fuzz_support.h"

#include "corpus_walk.h"

#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/results/corpus_context_reader.h"
#include "core/search/match.h"
#include "core/settings/app_settings.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kMaxInputBytes = 1 + 12 * 1024;
constexpr size_t kMaxWordsRead = 24;
constexpr qsizetype kLongWord = 512;

struct Variant {
    bool conllu = false;
    bool utf16 = false;
};

Variant applyVariant(TAppSettings &settings, quint8 variant)
{
    settings.SetDefaults();
    settings.soCaseSensitive = true;
    settings.psVrtPOSColumn = 1 + ((variant >> 2) & 3);
    settings.psConlluPOSColumn = 1 + ((variant >> 4) & 7);
    return {(variant & 1) != 0, (variant & 2) != 0};
}

// The text as UTF-16 little-endian with its mark; the bytes stand for characters as
// 8-bit files are read (one each), so every 16-bit unit is the same character.
QByteArray asUtf16(const QByteArray &bytes)
{
    QByteArray out("\xFF\xFE", 2);
    out.resize(2 + 2 * bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        qToLittleEndian<char16_t>(char16_t(static_cast<unsigned char>(bytes[i])), out.data() + 2 + 2 * i);
    return out;
}

void readContexts(TIndexedFile &file, qint64 fileSize)
{
    std::vector<TMatch> matches;
    std::vector<QString> words;
    file.PrepareIndexBuffer();
    for (file.iMoveToBegining(); !file.iEOF(); file.iStep()) {
        const TIndexItem item = file.iGetCurrIndexItem();
        if (item.ItemType != iitWord)
            continue;
        TMatch match;
        match.isUnicode = file.FileIsUnicode;
        match.BeginOffest = file.FileIsUnicode ? 2 * item.LocationStart : item.LocationStart;
        match.EndOffset = file.FileIsUnicode ? 2 * item.LocationEnd : item.LocationEnd;
        fuzz::require(item.LocationStart >= 1 && item.LocationStart <= item.LocationEnd, "a word spans its text");
        fuzz::require(match.EndOffset <= fileSize, "a word lies inside the file");
        matches.push_back(match);
        words.push_back(indexDictionary().ItemByIndex(item.IndexID).sWord);
    }
    file.FreeIndexBuffer();
    TCorpusContextReader reader([&file](int) { return file.FileName(); });
    // Words spread over the file, its first and last among them, and every long one:
    // a word longer than the indexer's buffer keeps is where the two could part.
    const size_t step = std::max<size_t>(1, matches.size() / kMaxWordsRead);
    for (size_t i = 0; i < matches.size(); ++i) {
        if (i % step != 0 && i + 1 != matches.size() && words[i].size() < kLongWord)
            continue;
        const TContextPieces pieces = reader.Read(matches[i], kConcordanceContext);
        fuzz::require(pieces.Match == words[i], "the match is the word the index holds");
        fuzz::require(pieces.Before.size() <= kConcordanceContext.EightBitBefore
                          && pieces.After.size() <= kConcordanceContext.EightBitAfter,
                      "the context is no wider than asked for");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kMaxInputBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::SplitInput input = fuzz::splitInput(data, size);
    const Variant variant = applyVariant(appSettings(), input.variant);
    const QByteArray bytes = variant.utf16 ? asUtf16(input.rest) : input.rest;
    const QString path
        = fuzz::Scratch::instance().write(variant.conllu ? QStringLiteral("corpus.conllu") : QStringLiteral("corpus.vrt"),
                                          bytes);
    fuzz::indexAndWalk(path, QString());
    indexDictionary().ClearItems();
    {
        TIndexedFile file;
        fuzz::expectOnlyProgramErrors([&] {
            file.SetFileName(path);
            if (file.Parced())
                readContexts(file, bytes.size());
        });
    }
    indexDictionary().ClearItems();
    fuzz::abortOnLeftIndexFiles();
    return 0;
}
