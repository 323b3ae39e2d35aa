#include "core/indexing/txt_parser.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/text_decoding.h"
#include "core/settings/app_settings.h"

namespace {

constexpr int kHeaderScanChars = 4096;

void fillWhenEmpty(QString &setting, const char *fallback)
{
    if (setting.isEmpty())
        setting = QString::fromLatin1(fallback);
}

QRegularExpression compiled(const QString &pattern, QRegularExpression::PatternOptions options,
                            const QString &fileName)
{
    QRegularExpression expression(pattern, options);
    if (!expression.isValid())
        throw RegexError(QStringLiteral("%1: %2").arg(
            fileName, RegexError::invalid(pattern, expression.errorString()).message()));
    return expression;
}

} // namespace

TxtParser::TxtParser(TIndexedFile &file, TAppSettings &settings)
    : FFile(file),
      FSettings(settings),
      FReader(file.FileName(), file.CurrentProgress()),
      FEightBit(!FReader.isUnicode()),
      FSentenceRules(settings, FEightBit)
{
    file.FileIsUnicode = FReader.isUnicode();
    file.FUnicodeBOM = FReader.isBigEndian();
    FWordMode = settings.soWords;
    FCharacterRegex = !settings.soWords && settings.swSyntax == 2;
    FCaseSensitive = settings.soCaseSensitive;
    FEmbedded = settings.psEmbeddedInWord;
    FOutside = settings.psOutsideOfWord;
    FBeforeWord = settings.psBeforeWord;
    prepareMarkers();
    prepareWordDelimiters();
    prepareExpressions();
    preparePlainCharacters();
}

QString TxtParser::scannerForm(const QString &text) const
{
    return FEightBit ? eightBitScannerForm(text) : text;
}

MarkerMatcher TxtParser::upperMarker(const QString &text) const
{
    return MarkerMatcher(scannerForm(text.toUpper()), MarkerMatcher::Folding::FoldToUpper);
}

void TxtParser::prepareMarkers()
{
    fillWhenEmpty(FSettings.tsHeaderStartTag, "HEADER");
    fillWhenEmpty(FSettings.tsHeaderStopTag, "/HEADER");
    fillWhenEmpty(FSettings.tsBodyStartTag, "BODY");
    fillWhenEmpty(FSettings.tsBodyStopTag, "/BODY");
    const auto lowerTag = [this](const QString &tag) {
        return MarkerMatcher(scannerForm(tag.toLower()), MarkerMatcher::Folding::FoldToLower);
    };
    // The order in which the header scan tries them.
    FHeaderTags = {lowerTag(FSettings.tsBodyStopTag), lowerTag(FSettings.tsBodyStartTag),
                   lowerTag(FSettings.tsHeaderStartTag), lowerTag(FSettings.tsHeaderStopTag)};
    FBodyStop = upperMarker(FSettings.tsBodyStopTag.toLower());

    FSentenceStart = upperMarker(FSettings.tsSentencesStart.toLower());
    FSentenceStop = upperMarker(FSettings.tsSentencesStop.toLower());
    FParagraphStart = upperMarker(FSettings.tsParagraphsStart);
    FParagraphStop = upperMarker(FSettings.tsParagraphsStop);
    FSectionStart = upperMarker(FSettings.tsSectionsStart);
    FSectionStop = upperMarker(FSettings.tsSectionsStop);
    for (size_t i = 0; i < FPosTagStarts.size(); ++i)
        FPosTagStarts[i] = upperMarker(FSettings.psTagsStart[i]);
    FPosTagStop = scannerForm(FSettings.psTagStop);
    FPosDelimiter = scannerForm(FSettings.psDelimeter);
    FTagStart = scannerForm(FSettings.TagStart);
    FTagStop = scannerForm(FSettings.TagStop);

    if (FSettings.tsSectionsType == 1 && !FSettings.tsSectionsStart.isEmpty()) {
        const QString pattern = scannerForm(FSettings.tsSectionsStart);
        FSectionPattern.compile(pattern);
        // A pattern that begins with a literal can only match where its first
        // character stands; the matcher compares upper-cased characters.
        const auto startsWith = [&](const QString &w) { return !w.isEmpty() && pattern.startsWith(w); };
        if (!startsWith(FSettings.wcStar) && !startsWith(FSettings.wcQuestion)
            && !startsWith(FSettings.wcPercent))
            FSectionPatternFirst = pattern[0].toUpper().unicode();
    }
}

void TxtParser::prepareWordDelimiters()
{
    WordDelims.reset();
    for (char c : {'<', '>', '\r', '\n'})
        WordDelims.set(static_cast<unsigned char>(c));
    WordDelims |= ExcludeWildcards(StringToCharSet(FSettings.WrdDelims));
    WordDelims |= StringToCharSet(FSettings.tsSentencesDelimiters);
}

void TxtParser::prepareExpressions()
{
    if (FSettings.tsSectionsType == 2 && !FSettings.tsSectionsStart.isEmpty()) {
        reSection = compiled(FSettings.tsSectionsStart, QRegularExpression::NoPatternOption, FFile.FileName());
        FSectionRegexOn = true;
    }
    if (FCharacterRegex && !FFile.RegExPattern.isEmpty()) {
        const auto options = FCaseSensitive ? QRegularExpression::NoPatternOption
                                            : QRegularExpression::CaseInsensitiveOption;
        reMatch = compiled(FFile.RegExPattern, options, FFile.FileName());
        FMatchRegexOn = true;
    }
}

void TxtParser::assignText(QString &target, QStringView text)
{
    // resize() keeps the storage, so a buffer that has grown once never allocates again.
    if (target.size() != text.size())
        target.resize(text.size());
    std::copy(text.begin(), text.end(), target.data());
}

void TxtParser::preparePlainCharacters()
{
    FPlain.set();
    FPlain &= ~WordDelims;
    // A marker can only match where a character that folds to its first one stands.
    const auto excludeFirstOf = [this](const MarkerMatcher &marker) {
        if (marker.isEmpty())
            return;
        const char16_t first = marker.marker()[0].unicode();
        for (char16_t c = 0; c < 256; ++c)
            if (c == first || (c >= 'a' && c <= 'z' && c - ('a' - 'A') == first))
                FPlain.reset(c);
    };
    excludeFirstOf(FBodyStop);
    if (FOutside)
        for (const MarkerMatcher &tag : FPosTagStarts)
            excludeFirstOf(tag);
    for (const MarkerMatcher *marker : {&FSentenceStart, &FSentenceStop, &FParagraphStart, &FParagraphStop,
                                        &FSectionStart, &FSectionStop})
        excludeFirstOf(*marker);
    if (!FTagStart.isEmpty() && FTagStart[0].unicode() < 256)
        FPlain.reset(FTagStart[0].unicode());
    for (char16_t c = 0; c < 256; ++c)
        if (FSentenceRules.isDelimiter(QChar(c)))
            FPlain.reset(c);
    if (!FSectionPattern.isEmpty()) {
        if (!FSectionPatternFirst)
            FPlain.reset();  // the pattern may match anywhere
        else
            for (char16_t c = 0; c < 256; ++c)
                if (QChar(c).toUpper().unicode() == *FSectionPatternFirst)
                    FPlain.reset(c);
    }
    for (size_t c = 0; c < FPlainTable.size(); ++c)
        FPlainTable[c] = FPlain.test(c);
}

void TxtParser::run()
{
    FirstSection = true;
    initBuffer(-1);
    CurrentLineNo = 1;
    const qint64 start = scanHeader();

    cWord.resize(0);
    cPOS.resize(0);
    WordInSentence = WordInParagraph = WordInSection = false;
    SectionNextRegEx = -1;
    MatchNextRegEx = -1;
    initBuffer(start);

    WordBegin = 0;
    BeginOfElement = 1;
    EndOfElement = 0;
    FSpanStartForTag = 1;
    FInMainPass = true;
    while (!FileEnded && !StopProcessing) {
        if (canSkipWithinWord() && skipPlainCharacters())
            continue;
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
    while (!FileEnded && k < kHeaderScanChars && !StopProcessing) {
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

void TxtParser::initBuffer(qint64 start)
{
    FReader.init(start);
    CurrChar = 1;
    FileEnded = false;
    CheckRegEx();
    // An empty file (or a start beyond the end) has no character to scan.
    if (FReader.lastChunk() && CurrChar > FReader.length()) {
        FileEnded = true;
        FReader.reportEnd();
    }
}

void TxtParser::checkBuffer()
{
    if (CurrChar > ChunkReader::kSlideAfter) {
        const int shift = FReader.slide();
        if (shift > 0) {
            CurrChar -= shift;
            // A word longer than the kept part of the buffer loses its beginning.
            if (WordBegin > 0)
                WordBegin = std::max(1, WordBegin - shift);
            BeginOfElement -= shift;
            EndOfElement -= shift;
            FReader.reportPosition();
        }
        CheckRegEx();
    }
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
        assignText(FPosBeforeStep, cPOS);

    const bool plain = isPlainAt(CurrChar);
    const bool bodyStop = !plain && FBodyStop.matchAt(FReader.text(), CurrChar);
    const bool boundary = bodyStop || (!plain && detectBoundary());

    if (tagBeforeWord) {
        // The pending word keeps its own tag and span for the rest of the step; a
        // tag just read takes effect when the step ends.
        assignText(cPosS1, cPOS);
        assignText(cPOS, FPosBeforeStep);
        FSpanStartForTag = BeginOfElement;
        BeginOfElement = spanBeforeStep;
    }
    if (FWordMode)
        wordModeStep(boundary);
    else
        characterModeStep(boundary);
    if (tagBeforeWord) {
        assignText(cPOS, cPosS1);
        BeginOfElement = FSpanStartForTag;
    }
    countLineFeeds(stepStart + 1, CurrChar);
    ++CurrChar;
    checkBuffer();
    return bodyStop;
}

// Inside a word that waits for nothing, a plain character changes no state but the
// position (see step()), so a run of them is passed over at once.
bool TxtParser::canSkipWithinWord() const
{
    if (!FWordMode || WordBegin == 0)
        return false;
    return !FOutside || (FBeforeWord ? cWord.isEmpty() : cPOS.isEmpty());
}

bool TxtParser::skipPlainCharacters()
{
    const int last = std::min(FReader.length(), ChunkReader::kSlideAfter);
    const int start = CurrChar;
    while (CurrChar <= last && isPlainAt(CurrChar))
        ++CurrChar;
    if (CurrChar == start)
        return false;
    checkBuffer();
    return true;
}

bool TxtParser::detectBoundary()
{
    if (FOutside && DetectOutsidePOS())
        return true;
    return DetectSentence() || DetectParagraph() || DetectSection() || DetectXMLTag()
        || inCharSet(WordDelims, FReader.at(CurrChar));
}

void TxtParser::wordModeStep(bool boundary)
{
    const bool tagAfterWord = FOutside && !FBeforeWord;
    if (boundary) {
        if (WordBegin != 0) {
            ProcessLastWord();
            if (BeginOfElement >= EndOfElement)
                EndOfElement = CurrChar;
        }
        WordBegin = 0;
        // A word directly followed by its tag, or by a boundary other than a space.
        if (FReader.at(CurrChar) != QLatin1Char(' ') && !cWord.isEmpty() && tagAfterWord)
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

void TxtParser::characterModeStep(bool boundary)
{
    if (!boundary) {
        assignText(cWord, FReader.text().sliced(CurrChar - 1, 1));
        cPOS.resize(0);
        BeginOfElement = EndOfElement = CurrChar;
        AddIndexWordAtSavedPosition();
        WordInSentence = WordInParagraph = WordInSection = true;
    }
    DetectRegexMath();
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
