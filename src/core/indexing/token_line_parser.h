#pragma once
// TokenLineParser: indexes a token-per-line corpus file - vertical (.vrt) or CoNLL-U
// (.conllu) - line by line (TIndexedFile::DoParceTokenLines). What a line means is
// token_line_format.h's; this turns the lines into index items:
//
// - a token: a word item spanning its word column only, with the part of speech of the
//   column the settings choose (psVrtPOSColumn, psConlluPOSColumn) and its line number;
//   in vertical files the references &lt; &gt; &amp; &quot; &apos; &#N; stand for their
//   characters;
// - the end or start of a sentence (CoNLL-U: a blank line), paragraph or section: a
//   delimiter item at the line's first character, written only when a word came since
//   the last boundary of that kind (a paragraph ends its sentence and a section its
//   paragraph, as the search counts them);
// - a section start names the section that begins by its id attribute (vertical) or
//   "id = X" (CoNLL-U); a section without one is numbered by the search ("#2"). A start
//   that no word separates from the section before renames that section instead.
//
// The file's text attributes are those of its first <text ...> line (vertical) or the
// key = value pairs of the "# newdoc" lines that begin its first document (CoNLL-U).
//
// Encodings as for plain text (chunk_reader.h): positions count bytes in 8-bit files,
// whose words are decoded by text_decoding.h's rule, and 16-bit units in UTF-16 files.
// Token files are always indexed word by word, also for a character-level search.
// A line longer than the part of the buffer kept on a slide (1,024 characters) is read
// as far as it was buffered. Known words cost no allocation.
//
// Errors: FileError from reading the file; the caller discards the partial index.
// IndexingStopped() ends the parse early without error.

#include "core/indexing/chunk_reader.h"
#include "core/indexing/corpus_file_format.h"
#include "core/indexing/index_item.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/token_line_format.h"

class FileWordNumbers;
class TAppSettings;

class TokenLineParser {
public:
    // Opens the file (FileError); sets the file's FileIsUnicode and FUnicodeBOM.
    TokenLineParser(TIndexedFile &file, const TAppSettings &settings, TCorpusFormat format);

    void run();

private:
    // `from`: the buffer position of the line's first character.
    void readLine(int from, int length);
    int tokenNumber(QStringView word, QStringView pos);
    void addToken(QStringView line, const TTokenLine &token, int from);
    void addBoundary(TIndexItemType type, int indexId, int from);
    void endSentence(int from);
    void endParagraph(int from);
    void endSection(int from, const QString &nextName);
    void beginSection(QStringView attributes, bool beginsText, int from);
    QString sectionName(QStringView attributes) const;
    void takeTextAttributes(QStringView attributes);
    QString decoded(QStringView scanned) const;

    TIndexedFile &FFile;
    ChunkReader FReader;
    TCorpusFormat FFormat;
    TTokenColumns FColumns;
    bool FEightBit = false;
    FileWordNumbers &FNumbers;
    int FLineNo = 0;
    bool WordInSentence = false;
    bool WordInParagraph = false;
    bool WordInSection = false;
    // Text attributes: taken from the first section start; for CoNLL-U also from the
    // "# newdoc" lines right after it, until its first token.
    bool FAttributesTaken = false;
    bool FTakingAttributes = false;
    TIndexedFile::TTextAttributes FAttributes;
};
