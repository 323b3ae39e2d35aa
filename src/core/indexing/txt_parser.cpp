// TxtParser: the header scan and the main pass.
#include "core/indexing/txt_parser.h"

#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/indexing_turn.h"
#include "core/indexing/word_text.h"

namespace {

constexpr int kHeaderScanChars = 4096;

} // namespace

void TxtParser::run()
{
    FirstSection = true;
    initBuffer(-1);
    CurrentLineNo = 1;
    const qint64 start = scanHeader();

    emptyKeepingStorage(cWord);
    emptyKeepingStorage(cPOS);
    WordInSentence = WordInParagraph = WordInSection = false;
    SectionNextRegEx = -1;
    MatchNextRegEx = -1;
    initBuffer(start);

    WordBegin = 0;
    BeginOfElement = 1;
    EndOfElement = 0;
    FSpanStartForTag = 1;
    FInMainPass = true;
    const bool quietSteps = FWordMode && !(FOutside && FBeforeWord);
    while (!FileEnded && !IndexingStopped()) {
        if (canSkipWithinWord() && skipPlainCharacters())
            continue;
        if (quietSteps && quietStepsAhead()) {
            runQuietSteps();
            continue;
        }
        if (step())
            break;  // the body stop tag ends the text
    }
    FInMainPass = false;
    if (FWordMode)
        finishText();
}

// Looks for the header and body tags in the first 4,096 characters; returns the
// character number (from 0) at which the text to index begins.
qint64 TxtParser::scanHeader()
{
    qint64 body = -1;
    qint64 headerEnd = -1;
    qint64 k = 0;
    while (!FileEnded && k < kHeaderScanChars && !IndexingStopped()) {
        const int skipped = skipToHeaderTagStart(int(kHeaderScanChars - k));
        if (skipped > 0) {
            k += skipped;
            checkBuffer();
            continue;
        }
        for (size_t i = 0; i < FHeaderTags.size(); ++i) {
            if (!FHeaderTags[i].matchAt(FReader.text(), CurrChar))
                continue;
            const int length = FHeaderTags[i].length();
            if (i == 1)
                body = k + length;
            else if (i == 3)
                headerEnd = k + length;
            CurrChar += length - 1;
            k += length - 1;
            break;
        }
        ++CurrChar;
        ++k;
        checkBuffer();
    }
    return body >= 0 ? body : headerEnd >= 0 ? headerEnd : 0;
}

// Passes over up to `limit` characters at which no header or body tag can start;
// returns how many. The scan stays inside the buffer.
int TxtParser::skipToHeaderTagStart(int limit)
{
    const int last = std::min(FReader.length(), ChunkReader::kSlideAfter);
    const int start = CurrChar;
    while (CurrChar <= last && CurrChar - start < limit) {
        const char16_t c = FReader.at(CurrChar).unicode();
        if (c >= FHeaderTagFirst.size() || FHeaderTagFirst[c])
            break;
        ++CurrChar;
    }
    return CurrChar - start;
}

void TxtParser::initBuffer(qint64 start)
{
    FReader.init(start);
    markPlainUnits(0);
    CurrChar = 1;
    FileEnded = false;
    CheckRegEx();
    // An empty file (or a start beyond the end) has no character to scan.
    if (FReader.lastChunk() && CurrChar > FReader.length()) {
        FileEnded = true;
        FReader.reportEnd();
    }
}

void TxtParser::slideBuffer()
{
    const int shift = FReader.slide();
    if (shift > 0) {
        std::copy(FPlainBits.begin() + shift / 64, FPlainBits.begin() + ChunkReader::kBufferChars / 64,
                  FPlainBits.begin());
        markPlainUnits(ChunkReader::kKeptChars / 64);
        CurrChar -= shift;
        // A word longer than the kept part of the buffer loses its beginning.
        if (WordBegin > 0)
            WordBegin = std::max(1, WordBegin - shift);
        BeginOfElement -= shift;
        EndOfElement -= shift;
        FReader.reportPosition();
        CheckRegEx();
    }
    endIfPastText();
}

// Marks the plain units from word `fromWord` of FPlainBits to the text's end; the words
// after it are cleared. Only word mode passes over runs of plain units. Eight units
// below 256 (every unit of 8-bit text) are looked up at once, with the shifts known.
void TxtParser::markPlainUnits(int fromWord)
{
    if (!FWordMode)
        return;
    const char16_t *text = FReader.text().utf16();
    const int length = FReader.length();
    const auto &plain = FPlainTable;
    for (int word = fromWord; word < kPlainBitWords; ++word) {
        const int first = word * 64;
        const int count = std::clamp(length - first, 0, 64);
        quint64 bits = 0;
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            const char16_t *u = text + first + i;
            unsigned eight = 0;
            if (FEightBit || (u[0] | u[1] | u[2] | u[3] | u[4] | u[5] | u[6] | u[7]) < 256) {
                eight = unsigned(plain[u[0]]) | unsigned(plain[u[1]]) << 1 | unsigned(plain[u[2]]) << 2
                    | unsigned(plain[u[3]]) << 3 | unsigned(plain[u[4]]) << 4 | unsigned(plain[u[5]]) << 5
                    | unsigned(plain[u[6]]) << 6 | unsigned(plain[u[7]]) << 7;
            } else {
                for (int k = 0; k < 8; ++k)
                    eight |= unsigned(isPlainUnit(u[k])) << k;
            }
            bits |= quint64(eight) << i;
        }
        for (; i < count; ++i)
            bits |= quint64(isPlainUnit(text[first + i])) << i;
        FPlainBits[size_t(word)] = bits;
    }
}

void TxtParser::endIfPastText()
{
    if (FReader.lastChunk() && CurrChar > FReader.length()) {
        FileEnded = true;
        FReader.reportEnd();
    }
}

// One step of the main pass at CurrChar; true when it met the body stop tag.
bool TxtParser::step()
{
    const int stepStart = CurrChar;
    WordEnd = CurrChar;
    if (FReader.at(CurrChar) == QLatin1Char('\n'))
        ++CurrentLineNo;
    SavedIndexPosition = FFile.NextIndexNumber();
    const bool tagBeforeWord = FOutside && FBeforeWord;
    const qint64 spanBeforeStep = BeginOfElement;
    if (tagBeforeWord)
        assignKeepingStorage(FPosBeforeStep, cPOS);

    const bool plain = isPlainAt(CurrChar) || isPlainByteAt(CurrChar);
    const int quietUnits = plain ? 0 : quietUnitsAt(CurrChar);
    const bool quiet = quietUnits > 0;
    FDelimiterExtraUnits = quiet ? quietUnits - 1 : 0;
    const bool bodyStop = !plain && !quiet && FBodyStop.matchAt(FReader.text(), CurrChar);
    const bool boundary = quiet || bodyStop || (!plain && detectBoundary());

    if (tagBeforeWord) {
        // The pending word keeps its own tag and span for the rest of the step; a
        // tag just read takes effect when the step ends.
        assignKeepingStorage(cPosS1, cPOS);
        assignKeepingStorage(cPOS, FPosBeforeStep);
        FSpanStartForTag = BeginOfElement;
        BeginOfElement = spanBeforeStep;
    }
    if (FWordMode)
        wordModeStep(boundary);
    else
        characterModeStep(boundary);
    if (tagBeforeWord) {
        assignKeepingStorage(cPOS, cPosS1);
        BeginOfElement = FSpanStartForTag;
    }
    CurrChar += FDelimiterExtraUnits;
    countLineFeeds(stepStart + 1, CurrChar);
    ++CurrChar;
    passOverConsumedMatches();
    checkBuffer();
    return bodyStop;
}

bool TxtParser::detectBoundary()
{
    if (FOutside && DetectOutsidePOS())
        return true;
    if (DetectSentence() || DetectParagraph() || DetectSection() || DetectXMLTag())
        return true;
    const int units = delimiterAt(CurrChar);
    FDelimiterExtraUnits = std::max(0, units - 1);
    return units > 0;
}

bool TxtParser::wideSpaceAt(int pos) const
{
    return isSpaceLike(textCharAt(FReader.text(), pos - 1, FForm).code);
}

bool TxtParser::wideDelimiterAt(int pos) const
{
    return delimiterAt(pos) > 0;
}

int TxtParser::quietWideDelimiterAt(int pos) const
{
    const TextChar c = textCharAt(FReader.text(), pos - 1, FForm);
    return WordDelims.contains(c.code) && !FSentenceRules.delimiters().contains(c.code) ? c.units : 0;
}

void TxtParser::wordModeStep(bool boundary)
{
    const bool tagAfterWord = FOutside && !FBeforeWord;
    if (boundary) {
        if (WordBegin != 0) {
            ProcessLastWord();
            // No tag after the word (yet): its span ends with its last character, so
            // the text read back for a match does not take in the delimiter.
            if (BeginOfElement >= EndOfElement)
                EndOfElement = WordEnd - 1;
        }
        WordBegin = 0;
        // A word directly followed by its tag, or by a boundary other than a space.
        if (!spaceAt(CurrChar) && !cWord.isEmpty() && tagAfterWord)
            AddIndexWordAtSavedPosition();
    } else if (WordBegin == 0) {
        WordInSentence = WordInParagraph = WordInSection = true;
        WordBegin = CurrChar;
        if (!cWord.isEmpty() && tagAfterWord)
            AddIndexWordAtSavedPosition();  // the previous word had no tag
        if (FEmbedded || tagAfterWord || (FOutside && FBeforeWord && cPOS.isEmpty())) {
            BeginOfElement = CurrChar;
            FSpanStartForTag = CurrChar;
        }
    }
    if (FOutside) {
        if (FBeforeWord ? !cWord.isEmpty() : !cPOS.isEmpty())
            AddIndexWordAtSavedPosition();
    }
}

// A character is a code point: a surrogate pair, or in 8-bit text the bytes of one
// UTF-8 sequence, make one item.
void TxtParser::characterModeStep(bool boundary)
{
    int units = 1;
    if (!boundary) {
        units = textCharAt(FReader.text(), CurrChar - 1, FForm).units;
        assignKeepingStorage(cWord, FReader.text().sliced(CurrChar - 1, units));
        emptyKeepingStorage(cPOS);
        BeginOfElement = CurrChar;
        EndOfElement = CurrChar + units - 1;
        AddIndexWordAtSavedPosition();
        WordInSentence = WordInParagraph = WordInSection = true;
    }
    const int at = CurrChar;
    DetectRegexMath();
    if (CurrChar == at)
        CurrChar += units - 1;
}

void TxtParser::finishText()
{
    if (WordBegin != 0) {
        WordEnd = CurrChar;
        ProcessLastWord();
        // No delimiter ended the word: its span ends with its last character.
        if (EndOfElement < BeginOfElement)
            EndOfElement = WordEnd - 1;
        if (FOutside)
            AddIndexWord(false);
    }
    if (!cWord.isEmpty() && FOutside && !FBeforeWord)
        AddIndexWord(false);
}

// Line feeds inside what a detector consumed still count as lines.
void TxtParser::countLineFeeds(int from, int to)
{
    for (int pos = from; pos <= to; ++pos)
        if (FReader.at(pos) == QLatin1Char('\n'))
            ++CurrentLineNo;
}
