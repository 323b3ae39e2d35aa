#pragma once
// TCorpusContextReader reads the text around matches back from their corpus files: the
// context before a match, the matched text and the context after it. The context is
// not stored with the matches; each match carries its file (an index into the
// file-name cache) and its offsets (see TMatch).
//
// The reader keeps one open read-only stream per file, opened when the first match of
// that file needs it and shared by all its matches, and closes them all when it is
// destroyed. A file that cannot be opened is tried once.
//
// A file edited since it was indexed may no longer hold a match where the search found
// it: when its size or time of last change is no longer that of the index the search
// used (asked of the changedSinceIndexing check, once per file), when the match reaches
// past the file's end, or when the file's encoding is no longer the match's, reading it
// fails instead of giving some other text. The size and time catch an edit that keeps
// the length too.
//
// Encodings: a UTF-16 file (isUnicode) is read as little-endian, or big-endian when it
// starts with FE FF; its pieces count 16-bit units. An 8-bit file's pieces count bytes
// and are decoded as UTF-8 when valid, else as Windows-1252 (decodeEightBitPieces). The
// byte-order mark at the start of a file is never part of a piece.
//
// Token-per-line files (vertical, CoNLL-U) give pieces rebuilt from the words of their
// lines (token_line_context.h), not the raw text.

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

class TMatch;

// Why a file that no longer holds its matches cannot be read.
inline const QString kChangedSinceIndexed =
    QStringLiteral("it has changed since it was indexed");

struct TContextPieces {
    QString Before;
    QString Match;
    QString After;
};

// How far the context reaches on each side: bytes of an 8-bit file, 16-bit units of a
// UTF-16 file.
struct TContextWidths {
    int EightBitBefore;
    int EightBitAfter;
    int Utf16Before;
    int Utf16After;
};
// The context of a concordance line.
inline constexpr TContextWidths kConcordanceContext{50, 50, 50, 50};
// The wider surroundings of the preview of the selected line.
inline constexpr TContextWidths kPreviewContext{499, 500, 500, 500};

class TCorpusContextReader {
public:
    // Gives the path of the file at a file-name-cache index.
    using FileNameLookup = std::function<QString(int)>;
    // Whether the file of that path is no longer what its matches were found in.
    using ChangeCheck = std::function<bool(const QString &)>;

    // By default a file is compared with the stamp the file-name cache kept for it
    // when it was searched (CachedFileChangedSinceIndexing).
    explicit TCorpusContextReader(FileNameLookup fileNameOf, ChangeCheck changedSinceIndexing = {});
    ~TCorpusContextReader();
    TCorpusContextReader(const TCorpusContextReader &) = delete;
    TCorpusContextReader &operator=(const TCorpusContextReader &) = delete;

    // The three pieces around `match`; the context stops at the ends of the file.
    // Throws FileError when the file cannot be opened or read, and when it no longer
    // holds the match or has changed since it was indexed ("cannot read <path>: " +
    // kChangedSinceIndexed).
    TContextPieces Read(const TMatch &match, const TContextWidths &widths);

private:
    struct OpenFile;
    OpenFile &fileOf(int fileNameIndex);

    FileNameLookup FFileNameOf;
    ChangeCheck FChangedSinceIndexing;
    std::unordered_map<int, std::unique_ptr<OpenFile>> FFiles;
};
