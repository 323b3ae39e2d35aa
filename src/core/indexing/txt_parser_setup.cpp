// TxtParser: what is prepared once per parse - markers, delimiter sets, the section
// pattern, the regular expressions and the table of plain characters.
#include "core/indexing/txt_parser.h"

#include "core/common/errors.h"
#include "core/indexing/file_word_numbers.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/text_decoding.h"
#include "core/settings/app_settings.h"

#include <algorithm>

namespace {

// Writes the default into the caller's settings object itself, so it is still there after the
// parse.
void fillWhenEmpty(QString &setting, const char *fallback)
{
    if (setting.isEmpty())
        setting = QString::fromLatin1(fallback);
}

// Compiles and checks in one place: an expression that comes back is valid, and a bad one ends the
// construction with a RegexError whose text begins with the file name.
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

// Members are initialised in the order the class declares them, whatever the order here: FReader
// must precede FEightBit, which reads it, and FEightBit must precede FSentenceRules, which takes
// it.
TxtParser::TxtParser(TIndexedFile &file, TAppSettings &settings)
    : FFile(file),
      FSettings(settings),
      FReader(file.FileName(), file.CurrentProgress()),
      FEightBit(!FReader.isUnicode()),
      FSentenceRules(settings, FEightBit),
      FNumbers(file.ParseWordNumbers())
{
    file.FileIsUnicode = FReader.isUnicode();
    file.FUnicodeBOM = FReader.isBigEndian();
    FWordMode = settings.soWords;
    FCharacterRegex = !settings.soWords && settings.swSyntax == 2;
    FCaseSensitive = settings.soCaseSensitive;
    FEmbedded = settings.psEmbeddedInWord;
    FOutside = settings.psOutsideOfWord;
    FBeforeWord = settings.psBeforeWord;
    FTagAfterWordOnly = FWordMode && FOutside && !FBeforeWord && !FEmbedded;
    // indexWord looks words up in the form they have in the buffer, so the dictionary has to know
    // that form and the case rule before the first word.
    FNumbers.useScannedForm(FEightBit, FCaseSensitive);
    prepareMarkers();
    prepareWordDelimiters();
    prepareExpressions();
    // Must stay last: it derives its tables from the markers, the section pattern and WordDelims
    // set up by the calls above.
    preparePlainCharacters();
}

// The buffer of an eight-bit file is searched undecoded, so any text compared with it has to be
// brought to the same form first.
QString TxtParser::scannerForm(const QString &text) const
{
    return FEightBit ? eightBitScannerForm(text) : text;
}

// Case is changed before the conversion, while the text still holds ordinary Unicode letters.
MarkerMatcher TxtParser::upperMarker(const QString &text) const
{
    return MarkerMatcher(scannerForm(text.toUpper()), MarkerMatcher::Folding::FoldToUpper);
}

void TxtParser::prepareMarkers()
{
    // The defaults have to be in place before the tags are read below, for the header scan and for
    // FBodyStop alike.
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
    for (char16_t c = 0; c < FHeaderTagFirst.size(); ++c)
        FHeaderTagFirst[c] = std::any_of(FHeaderTags.begin(), FHeaderTags.end(),
                                         [c](const MarkerMatcher &tag) { return tag.firstMatches(c); });
    FBodyStop = upperMarker(FSettings.tsBodyStopTag.toLower());

    FSentenceStart = upperMarker(FSettings.tsSentencesStart.toLower());
    FSentenceStop = upperMarker(FSettings.tsSentencesStop.toLower());
    FParagraphStart = upperMarker(FSettings.tsParagraphsStart);
    FParagraphStop = upperMarker(FSettings.tsParagraphsStop);
    FSectionStart = upperMarker(FSettings.tsSectionsStart);
    FSectionStop = upperMarker(FSettings.tsSectionsStop);
    for (size_t i = 0; i < FPosTagStarts.size(); ++i)
        FPosTagStarts[i] = upperMarker(FSettings.psTagsStart[i]);
    // Unlike the tag starts above, these texts are compared exactly as set, case included, by
    // findText and DetectXMLTag.
    FPosTagStop = scannerForm(FSettings.psTagStop);
    FPosDelimiter = scannerForm(FSettings.psDelimeter);
    FTagStart = scannerForm(FSettings.TagStart);
    FTagStop = scannerForm(FSettings.TagStop);

    // For any other section type FSectionPattern stays empty, which detectSectionByPattern and
    // preparePlainCharacters take as switched off.
    if (FSettings.tsSectionsType == 1 && !FSettings.tsSectionsStart.isEmpty()) {
        const QString pattern = scannerForm(FSettings.tsSectionsStart);
        FSectionPattern.compile(pattern);
        // A pattern that begins with a literal can only match where its first
        // character stands; the matcher compares upper-cased characters.
        const auto startsWith = [&](const QString &w) { return !w.isEmpty() && pattern.startsWith(w); };
        // An empty wildcard setting must not count here, since every string starts with the empty
        // string. With "*" as wcStar, "Chapter *" gives 'C', so positions without c or C are
        // rejected at once; "*chapter" leaves the value unset and every position is tried.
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
    // An embedded tag's delimiter has to stay inside the scanned word, because ProcessLastWord
    // splits word and tag at it.
    WordDelims |= WhiteSpaceWordBreaks(FEmbedded ? FSettings.psDelimeter : QString());
}

void TxtParser::prepareExpressions()
{
    // Section expressions ignore soCaseSensitive; only the search expression below follows it.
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

// Works by exclusion from a full set. A character removed needlessly costs only a full step, but
// one left in by mistake lets the scan run over a boundary, so any new detector needs its starting
// characters removed here.
void TxtParser::preparePlainCharacters()
{
    FPlain.set();
    // A marker can only match where a character that folds to its first one stands.
    const auto excludeFirstOf = [this](const MarkerMatcher &marker) {
        if (marker.isEmpty())
            return;
        const char16_t first = marker.marker()[0].unicode();
        // The markers are upper-cased, so both cases go: for first 'B' (66) the loop removes 'B'
        // and also 'b', as 98 - 32 = 66.
        for (char16_t c = 0; c < 256; ++c)
            if (c == first || (c >= 'a' && c <= 'z' && c - ('a' - 'A') == first))
                FPlain.reset(c);
    };
    excludeFirstOf(FBodyStop);
    if (FOutside)
        for (const MarkerMatcher &tag : FPosTagStarts)
            excludeFirstOf(tag);
    // Markers of boundary types that are not selected are excluded as well, which loses speed but
    // no boundary.
    for (const MarkerMatcher *marker : {&FSentenceStart, &FSentenceStop, &FParagraphStart, &FParagraphStop,
                                        &FSectionStart, &FSectionStop})
        excludeFirstOf(*marker);
    // A first character above 255 needs no entry, since isPlainAt never reports such a character
    // as plain.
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
    // Here FPlain holds the characters at which no detector can fire. Line breaks are
    // left to the detectors: every paragraph type but markers looks at them.
    FPlain.reset('\r');
    FPlain.reset('\n');
    // Taken before the next line strips the delimiters from FPlain, so the two tables never share
    // a character. A space in WordDelims that starts no marker becomes quiet; a '<' that starts
    // FTagStart lands in neither table and gets the full step.
    const TCharSet quietDelimiters = FPlain & WordDelims;
    FPlain &= ~WordDelims;
    for (size_t c = 0; c < FPlainTable.size(); ++c) {
        FPlainTable[c] = FPlain.test(c);
        FQuietDelimiterTable[c] = quietDelimiters.test(c);
    }
}
