// The concordance's reading of context back from a corpus file, by the offsets a search
// recorded, when the file has been truncated, extended, rewritten, deleted or replaced
// by a folder since -- also while a reader already has it open -- and for offsets that
// no search could have recorded (a damaged workspace).
//
// Promises checked: reading gives three pieces or throws one of the program's errors;
// no piece is longer than the context asked for, nor the match longer than the file;
// from an unchanged file a word's match piece is that word; the concordance document
// loads, sorts, exports and previews such matches without anything else escaping.
//
// Input: an encoding/change byte, a change amount, a count of made-up matches and for
// each a kind byte and two offsets, then the text of the file. Texts longer than
// kMaxTextBytes are cut: that already spans the widest context (the preview's 500
// characters on each side of a match, 1,000 bytes each in UTF-16), and every read is
// bounded by it. Of the file's words kMaxWordMatches are read, spread from its first to
// its last, and kMaxPreviews lines are previewed: each preview opens the file afresh,
// and what decides a read is where its match stands, which a few spread words cover.

#include "fuzz_support.h"

#include "core/common/errors.h"
#include "core/results/concordance_document.h"
#include "core/results/corpus_context_reader.h"
#include "core/search/bin.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>

#include <vector>

namespace {

constexpr size_t kMaxTextBytes = 4096;
constexpr int kMaxMadeUpMatches = 8;
constexpr size_t kMaxWordMatches = 32;
constexpr int kMaxPreviews = 8;
// The kinds byte, the amount, the count and the made-up matches at most.
constexpr size_t kHeaderBytes = 1 + 2 + 1 + kMaxMadeUpMatches * (1 + 8 + 8);

enum class Encoding { EightBit, Utf8Marked, Utf16LittleEndian, Utf16BigEndian };
enum class Change { None, Truncate, Extend, Rewrite, Delete, Folder };

// File name cache indexes the matches refer to: the corpus file and a name no file has.
constexpr int kCorpusIndex = 0;
constexpr int kMissingIndex = 1;

struct Corpus {
    QString path;
    QByteArray bytes;
    bool unicode = false;
    std::vector<TMatch> words; // one match per space-separated word
    std::vector<QString> wordTexts; // the text each of them must read back
};

QByteArray utf16Bytes(const QString &text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    bytes.resize(2 + text.size() * 2);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    return bytes;
}

// Keeps kMaxWordMatches words spread over the file, its first and last among them.
void thinOut(Corpus &corpus)
{
    const size_t count = corpus.words.size();
    if (count <= kMaxWordMatches)
        return;
    std::vector<TMatch> words;
    std::vector<QString> texts;
    for (size_t k = 0; k < kMaxWordMatches; ++k) {
        const size_t i = k * (count - 1) / (kMaxWordMatches - 1);
        words.push_back(corpus.words[i]);
        texts.push_back(corpus.wordTexts[i]);
    }
    corpus.words = std::move(words);
    corpus.wordTexts = std::move(texts);
}

// Words are runs of characters other than space; their offsets follow the rule of the
// search: 8-bit files the 1-based numbers of the first and last byte, UTF-16 files the
// 0-based offsets of the first byte of the first and last unit.
void findWords(Corpus &corpus, qint64 firstUnit, qint64 unitBytes, const QString &units)
{
    qint64 start = -1;
    for (qint64 i = 0; i <= units.size(); ++i) {
        const bool space = i == units.size() || units.at(i) == u' ';
        if (!space && start < 0)
            start = i;
        if (!space || start < 0)
            continue;
        TMatch match;
        match.FileNameIndex = kCorpusIndex;
        match.isUnicode = corpus.unicode;
        const qint64 first = firstUnit + start, last = firstUnit + i - 1;
        match.BeginOffest = corpus.unicode ? first * unitBytes : first + 1;
        match.EndOffset = corpus.unicode ? last * unitBytes : last + 1;
        corpus.words.push_back(match);
        corpus.wordTexts.push_back(units.mid(start, i - start));
        start = -1;
    }
    thinOut(corpus);
}

Corpus makeCorpus(Encoding encoding, const QByteArray &text)
{
    Corpus corpus;
    corpus.unicode = encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian;
    if (corpus.unicode) {
        const QString decoded = QString::fromUtf8(text);
        corpus.bytes = utf16Bytes(decoded, encoding == Encoding::Utf16BigEndian);
        findWords(corpus, 1, 2, decoded);
    } else {
        const QByteArray mark = encoding == Encoding::Utf8Marked ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        corpus.bytes = mark + text;
        // Only ASCII text reads back byte for byte whatever decoding the reader picks.
        QByteArray ascii = text;
        for (char &c : ascii)
            c = (c & 0x80) || c == '\r' || c == '\n' ? ' ' : c;
        findWords(corpus, mark.size(), 1, QString::fromLatin1(ascii));
    }
    corpus.path = fuzz::Scratch::instance().write(QStringLiteral("context.txt"), corpus.bytes);
    return corpus;
}

std::vector<TMatch> makeUpMatches(fuzz::InputReader &input)
{
    std::vector<TMatch> matches;
    const int count = input.byte() % (kMaxMadeUpMatches + 1);
    for (int i = 0; i < count; ++i) {
        TMatch match;
        const quint8 kind = input.byte();
        match.FileNameIndex = kind & 1 ? kMissingIndex : kCorpusIndex;
        match.isUnicode = kind & 2;
        match.BeginOffest = input.int64();
        match.EndOffset = input.int64();
        matches.push_back(match);
    }
    return matches;
}

void applyChange(const Corpus &corpus, Change change, quint16 amount)
{
    switch (change) {
    case Change::None:
        break;
    case Change::Truncate:
        QFile::resize(corpus.path, corpus.bytes.isEmpty() ? 0 : amount % corpus.bytes.size());
        break;
    case Change::Extend:
        fuzz::Scratch::instance().write(
            QStringLiteral("context.txt"), corpus.bytes + QByteArray(amount % 2048, 'x'));
        break;
    case Change::Rewrite: {
        QByteArray other = corpus.bytes;
        std::reverse(other.begin(), other.end());
        fuzz::Scratch::instance().write(
            QStringLiteral("context.txt"), other.left(other.size() - amount % 64));
        break;
    }
    case Change::Delete:
        QFile::remove(corpus.path);
        break;
    case Change::Folder:
        QFile::remove(corpus.path);
        QDir().mkdir(corpus.path);
        break;
    }
}

void restoreFile(const Corpus &corpus)
{
    QDir().rmdir(corpus.path);
    QFile::remove(corpus.path);
}

QString fileNameOf(const Corpus &corpus, int index)
{
    return index == kCorpusIndex ? corpus.path
                                 : fuzz::Scratch::instance().path(QStringLiteral("missing.txt"));
}

void checkPieces(const TContextPieces &pieces, const TContextWidths &widths, qint64 fileSize)
{
    fuzz::require(pieces.Before.size() <= qMax(widths.EightBitBefore, widths.Utf16Before),
        "the before piece is bounded");
    fuzz::require(
        pieces.After.size() <= qMax(widths.EightBitAfter, widths.Utf16After), "the after piece is bounded");
    fuzz::require(pieces.Match.size() <= fileSize, "the match piece lies in the file");
}

// Reads every match with one reader; the change happens after the first half, so the
// reader has the file open (and its size noted) when it changes.
void readAround(const Corpus &corpus, Change change, quint16 amount, bool unchangedSoFar)
{
    TCorpusContextReader reader([&](int index) { return fileNameOf(corpus, index); });
    const size_t half = corpus.words.size() / 2;
    for (size_t i = 0; i < corpus.words.size(); ++i) {
        if (i == half) {
            applyChange(corpus, change, amount);
            unchangedSoFar = unchangedSoFar && change == Change::None;
        }
        for (const TContextWidths &widths : { kConcordanceContext, kPreviewContext }) {
            fuzz::expectOnlyProgramErrors([&] {
                const TContextPieces pieces = reader.Read(corpus.words[i], widths);
                checkPieces(pieces, widths, corpus.bytes.size() + 2048);
                if (unchangedSoFar && i < corpus.wordTexts.size())
                    fuzz::require(
                        pieces.Match == corpus.wordTexts[i], "an unchanged file gives back the word");
            });
        }
    }
}

void useDocument(const Corpus &corpus, quint16 amount)
{
    TBin bin;
    for (const TMatch &match : corpus.words)
        bin.AddMatch(match);
    TConcordanceDocument document([&](int index) { return fileNameOf(corpus, index); });
    document.GetInfoFromBin(bin);
    document.Sort(1 + amount % 5, amount / 5 % 6);
    TExportOptions options;
    options.MaxLines = amount % 7;
    options.ShowFileNames = amount & 1;
    options.ConcealHits = amount & 2;
    options.LineNumbers = amount & 4;
    document.MakeText(options);
    for (int row = 0; row < document.LineCount(); ++row) {
        document.LineText(row);
        if (row < kMaxPreviews)
            fuzz::expectOnlyProgramErrors([&] { document.PreviewHtml(row); });
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kHeaderBytes + kMaxTextBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::InputReader input(data, size);
    const quint8 kinds = input.byte();
    const auto encoding = Encoding(kinds & 3);
    const auto change = Change(((kinds >> 2) & 7) % 6);
    const quint16 amount = input.uint16();
    const std::vector<TMatch> madeUp = makeUpMatches(input);
    Corpus corpus = makeCorpus(encoding, input.take(kMaxTextBytes));
    corpus.words.insert(corpus.words.end(), madeUp.begin(), madeUp.end());

    readAround(corpus, change, amount, true);
    useDocument(corpus, amount);
    restoreFile(corpus);
    return 0;
}
