#pragma once
// TxtParser: the one-pass structure detector for plain-text corpus files
// (TIndexedFile::DoParceTXT). It reads the file through a ChunkReader and decides at
// each character whether a sentence, paragraph or section boundary, a part-of-speech
// tag, a markup tag, a word delimiter or a word character stands there; words go to
// the word dictionary and, like the boundaries, into the file's index.
//
// In character mode (soWords false) every character that is not a boundary becomes
// an item of its own, and matches of the file's RegExPattern (when swSyntax is 2)
// become iitMatch items.
//
// Everything that is tested per character - markers, tags, the section pattern, the
// delimiter sets, the regular expressions - is prepared once in the constructor; the
// per-character work allocates nothing. One parser serves one parse.
//
// Errors: FileError (the corpus file), RegexError (a section or search expression
// that does not compile, or that the engine cannot finish matching on the text); the
// caller discards the partial index. StopProcessing ends
// the scan early without error.

#include "core/indexing/chunk_reader.h"
#include "core/indexing/index_item.h"
#include "core/indexing/marker_matcher.h"
#include "core/indexing/sentence_boundary_rules.h"
#include "core/settings/text_match.h"
#include "core/settings/wildcard_matcher.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <vector>
#include <optional>
#include <vector>

class FileWordNumbers;
class TAppSettings;
class TIndexedFile;

class TxtParser {
public:
    // Opens the file (FileError) and takes the settings, which it only reads; sets
    // the file's FileIsUnicode and FUnicodeBOM.
    TxtParser(TIndexedFile &file, const TAppSettings &settings);

    void run();
    // The index was built in character mode for a regular-expression search.
    bool parsedForCharacterRegex() const { return FCharacterRegex; }

private:
    // ---- one-time preparation (txt_parser_setup.cpp)
    QString scannerForm(const QString &text) const;
    MarkerMatcher upperMarker(const QString &text) const;
    void prepareMarkers();
    void prepareWordDelimiters();
    void prepareExpressions();
    void preparePlainCharacters();
    void prepareWidePlainUnits();
    qint64 scanHeader();
    int skipToHeaderTagStart(int limit);

    // ---- the header scan and the main pass (txt_parser.cpp)
    void initBuffer(qint64 start);
    // After each step: slides the buffer when the scan has passed the slide point and
    // notes the end of the text. Called at every step, so the usual case is inline.
    void checkBuffer()
    {
        if (CurrChar > ChunkReader::kSlideAfter)
            slideBuffer();
        else if (FReader.lastChunk())
            endIfPastText();
    }
    void slideBuffer();
    void endIfPastText();
    bool step();
    // Inside a word that waits for nothing, a plain character changes no state but the
    // position (see step()), so a run of them is passed over at once.
    bool canSkipWithinWord() const
    {
        if (!FWordMode || WordBegin == 0)
            return false;
        return !FOutside || (FBeforeWord ? cWord.isEmpty() : cPOS.isEmpty());
    }

    // ---- runs of words and quiet delimiters (txt_parser_runs.cpp)
    bool skipPlainCharacters();
    void skipPlainRun(int last);
    bool quietStepsAhead() const;
    int lastBeforeSlide() const;
    void runQuietSteps();
    bool endWordBeforeWord(int last, int units);
    bool canRunWords() const;
    void runWords(int last);

    // ---- the main pass (txt_parser.cpp)
    void wordModeStep(bool boundary);
    void characterModeStep(bool boundary);
    void finishText();
    bool detectBoundary();
    void countLineFeeds(int from, int to);

    // ---- words (txt_parser_words.cpp)
    bool DetectOutsidePOS();
    void ProcessLastWord();
    void AddIndexWord(bool atSavedPosition);
    void indexWord(QStringView word, QStringView pos, bool atSavedPosition);
    void AddIndexWordAtSavedPosition();
    int findText(const QString &text, int from) const;

    // ---- boundaries (txt_parser_boundaries.cpp)
    bool DetectSentence();
    bool DetectParagraph();
    bool DetectSection();
    bool DetectXMLTag();
    void DetectRegexMath();
    void CheckRegEx();
    void nextMatch(QRegularExpressionMatchIterator &matches, int from, int &position, int &length) const;
    void passOverConsumedMatches();
    bool detectSectionByMarkers();
    bool detectSectionByPattern();
    bool detectSectionByRegex();
    void addBoundary(TIndexItemType type, int indexId = 0);
    QString headingAfter(int from) const;
    QString scannedText(int from, int length) const;

    TIndexedFile &FFile;
    const TAppSettings &FSettings;
    ChunkReader FReader;
    bool FEightBit = false;
    TextForm FForm = TextForm::Utf16;
    bool FWordMode = true;
    bool FCharacterRegex = false;
    bool FCaseSensitive = false;
    bool FEmbedded = false;
    bool FOutside = false;
    bool FBeforeWord = false;
    bool FTagAfterWordOnly = false;  // word mode, tags outside after the word, none inside

    // Reader state: the scan position in the buffer and whether the text has ended.
    int CurrChar = 1;
    bool FileEnded = false;

    // The pending word and its span (buffer positions; they move when the buffer
    // slides). WordBegin 0: no word in progress.
    int WordBegin = 0;
    int WordEnd = 0;
    qint64 BeginOfElement = 1;
    qint64 EndOfElement = 0;
    qint64 FSpanStartForTag = 1;  // b': the span start kept for tags before words
    QString cWord;
    QString cPOS;
    QString cPosS1;
    QString FPosBeforeStep;  // c0: cPOS at the start of the step
    qint64 SavedIndexPosition = 0;
    bool FInMainPass = false;
    bool WordInSentence = false;
    bool WordInParagraph = false;
    bool WordInSection = false;
    bool FirstSection = true;
    int CurrentLineNo = 1;

    // Prepared settings.
    // "<", ">", WrdDelims (less wildcards and psDelimeter), tsSentencesDelimiters and the
    // white-space breaks (tab, vertical tab, form feed, CR, LF; with tags embedded in
    // words, psDelimeter's characters other than CR and LF are left out of them).
    TCharSet WordDelims;
    MarkerMatcher FBodyStop;                  // main pass: upper-cased
    std::array<MarkerMatcher, 4> FHeaderTags;  // header scan: body stop, body start, header start, header stop
    std::array<bool, 256> FHeaderTagFirst{};   // characters (0..255) at which one of them may start
    MarkerMatcher FSentenceStart;
    MarkerMatcher FSentenceStop;
    MarkerMatcher FParagraphStart;
    MarkerMatcher FParagraphStop;
    MarkerMatcher FSectionStart;
    MarkerMatcher FSectionStop;
    std::array<MarkerMatcher, 4> FPosTagStarts;
    QString FPosTagStop;
    QString FPosDelimiter;
    QString FTagStart;
    QString FTagStop;
    WildcardMatcher FSectionPattern;
    std::optional<char16_t> FSectionPatternFirst;  // folded first literal, for a quick reject
    SentenceBoundaryRules FSentenceRules;
    // Characters (codes 0..255) at which no detector can fire and which do not end a
    // word: inside a word the main pass moves over them without a full step, and a
    // step at one tries no detector.
    std::array<bool, 256> FPlainTable{};
    bool isPlainAt(int pos) const
    {
        const char16_t c = FReader.at(pos).unicode();
        return isPlainUnit(c) && pos != SectionNextRegEx;
    }
    bool isPlainUnit(char16_t c) const { return c < 256 ? FPlainTable[c] : FWidePlainOn && isWidePlain(c); }
    // UTF-16 units from 256 on at which no detector can fire and which are no word
    // delimiter (a letter of most scripts), as FPlainTable holds those below 256: marked
    // 256 at a time as the text first has one of them. On where every detector that may
    // fire at such a unit fires only at units of its own (FWideDetectorStarts): not in
    // 8-bit text, whose units are bytes, nor with a section pattern whose first
    // character another one folds to.
    bool FWidePlainOn = false;
    std::vector<char16_t> FWideDetectorStarts;  // first units from 256 on of markers and tags
    mutable std::array<quint64, 65536 / 64> FWidePlainBits{};
    mutable std::bitset<256> FWidePlainPages;  // the blocks of 256 units marked so far
    bool isWidePlain(char16_t c) const
    {
        if (!FWidePlainPages.test(c / 256))
            markWidePlainPage(c / 256);
        return (FWidePlainBits[c / 64] >> (c % 64)) & 1;
    }
    void markWidePlainPage(int page) const;
    // The units of the buffer that FPlainTable calls plain, a bit each (bit i % 64 of
    // word i / 64 for buffer position i + 1), zero past the text: marked once per fill of
    // the buffer, so that a run of plain units is passed over by a bit scan instead of
    // a test per unit, and a scan's next position does not wait on the unit before.
    static constexpr int kPlainBitWords = ChunkReader::kBufferChars / 64 + 1;
    static_assert(ChunkReader::kKeptChars % 64 == 0 && ChunkReader::kSlideChars % 64 == 0,
                  "a slide moves whole words of the plain bits");
    std::array<quint64, kPlainBitWords> FPlainBits{};
    void markPlainUnits(int fromWord);
    // The first position from `pos` whose unit is not plain by FPlainTable, or `stop`
    // when there is none before `stop` (at most one past the text).
    int nextNotPlain(int pos, int stop) const
    {
        size_t at = size_t(pos - 1);
        quint64 notPlain = ~FPlainBits[at / 64] >> (at % 64);
        while (notPlain == 0) {
            at = (at / 64 + 1) * 64;
            if (at >= size_t(stop - 1))
                return stop;
            notPlain = ~FPlainBits[at / 64];
        }
        return std::min(stop, int(at) + 1 + std::countr_zero(notPlain));
    }
    // Bytes of 8-bit text that would be plain but may begin the UTF-8 form of a
    // delimiter (such as 0xE2, the first byte of a typographic quote): plain where no
    // delimiter begins.
    std::array<bool, 256> FDelimiterStartTable{};
    bool isPlainByteAt(int pos) const
    {
        const char16_t c = FReader.at(pos).unicode();
        return c < 256 && FDelimiterStartTable[c] && pos != SectionNextRegEx && !wideDelimiterAt(pos);
    }
    // delimiterAt() for a unit that may begin a delimiter of several units.
    bool wideDelimiterAt(int pos) const;
    // The number of units of the word delimiter at `pos`, 0 when none stands there.
    int delimiterAt(int pos) const { return WordDelims.lengthAt(FReader.text(), pos - 1, FForm); }
    // A space, or a character that counts as one, stands at `pos`.
    bool spaceAt(int pos) const
    {
        const char16_t c = FReader.at(pos).unicode();
        return c == u' ' || (c >= 0x80 && wideSpaceAt(pos));
    }
    bool wideSpaceAt(int pos) const;
    // Word delimiters (codes 0..255) at which no detector can fire: a step at one ends
    // the word without trying the detectors.
    std::array<bool, 256> FQuietDelimiterTable{};
    // The number of units of such a quiet delimiter at `pos` (in 8-bit text also one of
    // several bytes, such as a typographic quote), 0 when none stands there.
    int quietUnitsAt(int pos) const
    {
        const char16_t c = FReader.at(pos).unicode();
        if (c >= 256 || pos == SectionNextRegEx)
            return 0;
        if (FQuietDelimiterTable[c])
            return 1;
        return FDelimiterStartTable[c] ? quietWideDelimiterAt(pos) : 0;
    }
    int quietWideDelimiterAt(int pos) const;
    // Units beyond the first of a delimiter that ended the step's word (a typographic
    // quote in 8-bit text, a surrogate pair): the step passes over them.
    int FDelimiterExtraUnits = 0;

    // Regular expressions: the next match at or after the scan position (buffer
    // position, -1 when none) and its length.
    QRegularExpression reSection;
    QRegularExpression reMatch;
    bool FSectionRegexOn = false;
    bool FMatchRegexOn = false;
    QRegularExpressionMatchIterator FSectionMatches;
    QRegularExpressionMatchIterator FSearchMatches;
    // 8-bit text is matched as the characters its bytes stand for: where in the buffer
    // each unit of that decoded text begins, then the buffer's length (empty for UTF-16
    // text, which is matched as it stands).
    std::vector<int> FExpressionUnitStarts;
    int SectionNextRegEx = -1;
    int SectionNextRegExL = 0;
    int MatchNextRegEx = -1;
    int MatchNextRegExL = 0;

    FileWordNumbers &FNumbers;
};
