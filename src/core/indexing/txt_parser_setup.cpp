// TxtParser: what is prepared once per parse - markers, delimiter sets, the section
// pattern, the regular expressions and the table of plain characters.
#include "core/indexing/txt_parser.h"

#include "core/common/errors.h"
#include "core/indexing/file_word_numbers.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/text_decoding.h"
#include "core/settings/app_settings.h"
#include "core/settings/case_fold.h"

#include <algorithm>

namespace {

// The settings are only read: several files are parsed side by side from the one
// settings object, and a parse that filled in a setting raced the others.
QString orWhenEmpty(const QString &setting, const char *fallback)
{
    return setting.isEmpty() ? QString::fromLatin1(fallback) : setting;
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

TxtParser::TxtParser(TIndexedFile &file, const TAppSettings &settings)
    : FFile(file),
      FSettings(settings),
      FReader(file.FileName(), file.CurrentProgress()),
      FEightBit(!FReader.isUnicode()),
      FForm(FEightBit ? TextForm::EightBit : TextForm::Utf16),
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
    FNumbers.useScannedForm(FEightBit, FCaseSensitive);
    prepareMarkers();
    prepareWordDelimiters();
    prepareExpressions();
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
    const QString headerStart = orWhenEmpty(FSettings.tsHeaderStartTag, "HEADER");
    const QString headerStop = orWhenEmpty(FSettings.tsHeaderStopTag, "/HEADER");
    const QString bodyStart = orWhenEmpty(FSettings.tsBodyStartTag, "BODY");
    const QString bodyStop = orWhenEmpty(FSettings.tsBodyStopTag, "/BODY");
    const auto lowerTag = [this](const QString &tag) {
        return MarkerMatcher(scannerForm(tag.toLower()), MarkerMatcher::Folding::FoldToLower);
    };
    // The order in which the header scan tries them.
    FHeaderTags = {lowerTag(bodyStop), lowerTag(bodyStart), lowerTag(headerStart), lowerTag(headerStop)};
    for (char16_t c = 0; c < FHeaderTagFirst.size(); ++c)
        FHeaderTagFirst[c] = std::any_of(FHeaderTags.begin(), FHeaderTags.end(),
                                         [c](const MarkerMatcher &tag) { return tag.firstMatches(c); });
    FBodyStop = upperMarker(bodyStop.toLower());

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
        // character stands; the matcher compares folded characters.
        const auto startsWith = [&](const QString &w) { return !w.isEmpty() && pattern.startsWith(w); };
        if (!startsWith(FSettings.wcStar) && !startsWith(FSettings.wcQuestion)
            && !startsWith(FSettings.wcPercent) && !pattern[0].isSurrogate())
            FSectionPatternFirst = foldCaseUnit(pattern[0]).unicode();
    }
}

void TxtParser::prepareWordDelimiters()
{
    WordDelims.clear();
    for (char32_t c : {U'<', U'>', U'\r', U'\n'})
        WordDelims.add(c);
    WordDelims |= ExcludeWildcards(StringToCharSet(FSettings.WrdDelims));
    WordDelims |= StringToCharSet(FSettings.tsSentencesDelimiters);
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

void TxtParser::preparePlainCharacters()
{
    std::bitset<256> plain;
    plain.set();
    // A marker can only match where a character that folds to its first one stands.
    const auto excludeFirstOf = [&plain](const MarkerMatcher &marker) {
        if (marker.isEmpty())
            return;
        const char16_t first = marker.marker()[0].unicode();
        for (char16_t c = 0; c < 256; ++c)
            if (c == first || (c >= 'a' && c <= 'z' && c - ('a' - 'A') == first))
                plain.reset(c);
    };
    excludeFirstOf(FBodyStop);
    if (FOutside)
        for (const MarkerMatcher &tag : FPosTagStarts)
            excludeFirstOf(tag);
    for (const MarkerMatcher *marker : {&FSentenceStart, &FSentenceStop, &FParagraphStart, &FParagraphStop,
                                        &FSectionStart, &FSectionStop})
        excludeFirstOf(*marker);
    if (!FTagStart.isEmpty() && FTagStart[0].unicode() < 256)
        plain.reset(FTagStart[0].unicode());
    if (!FSectionPattern.isEmpty()) {
        if (!FSectionPatternFirst)
            plain.reset();  // the pattern may match anywhere
        else
            for (char16_t c = 0; c < 256; ++c)
                if (foldCaseUnit(QChar(c)).unicode() == *FSectionPatternFirst)
                    plain.reset(c);
    }
    // Here `plain` holds the characters at which no detector but the delimiter tests
    // can fire. Line breaks are left to the detectors: every paragraph type but markers
    // looks at them.
    plain.reset('\r');
    plain.reset('\n');
    // Sentence delimiters are word delimiters too. A unit that may begin one of more
    // than one unit (in 8-bit text) is looked at more closely where it stands.
    std::bitset<256> delimiterUnits;
    const std::bitset<256> delimiterStarts = WordDelims.firstUnits(FForm);
    // A unit of its own: in 8-bit text only an ASCII character is one.
    const char32_t ownUnits = FEightBit ? 0x80 : 0x100;
    for (char32_t c = 0; c < ownUnits; ++c) {
        delimiterUnits[c] = WordDelims.contains(c);
        if (FSentenceRules.delimiters().contains(c))
            plain.reset(c);
    }
    const std::bitset<256> quietDelimiters = plain & delimiterUnits;
    plain &= ~delimiterUnits;
    for (size_t c = 0; c < FPlainTable.size(); ++c) {
        FPlainTable[c] = plain.test(c) && !delimiterStarts.test(c);
        FDelimiterStartTable[c] = plain.test(c) && delimiterStarts.test(c);
        FQuietDelimiterTable[c] = quietDelimiters.test(c);
    }
    prepareWidePlainUnits();
}

void TxtParser::prepareWidePlainUnits()
{
    // A section pattern folds what it compares, so a first literal that is a letter may
    // stand for letters of other scripts; a first character that is no ASCII letter only
    // stands for itself.
    const bool patternFirstOwn = FSectionPattern.isEmpty()
        || (FSectionPatternFirst && *FSectionPatternFirst < 0x80 && !QChar::isLetter(*FSectionPatternFirst));
    FWidePlainOn = !FEightBit && patternFirstOwn;
    if (!FWidePlainOn)
        return;
    // Markers fold only ASCII letters, so beyond them each fires at its first unit alone.
    std::vector<const QString *> starts = {&FBodyStop.marker(), &FSentenceStart.marker(), &FSentenceStop.marker(),
                                           &FParagraphStart.marker(), &FParagraphStop.marker(),
                                           &FSectionStart.marker(), &FSectionStop.marker(), &FTagStart};
    for (const MarkerMatcher &tag : FPosTagStarts)
        starts.push_back(&tag.marker());
    for (const QString *start : starts)
        if (!start->isEmpty() && start->front().unicode() >= 256)
            FWideDetectorStarts.push_back(start->front().unicode());
}

void TxtParser::markWidePlainPage(int page) const
{
    for (int i = 0; i < 256; ++i) {
        const char16_t c = char16_t(page * 256 + i);
        const bool plain = c >= 256 && !QChar::isSurrogate(c) && !WordDelims.contains(c)
            && !FSentenceRules.delimiters().contains(c)
            && std::find(FWideDetectorStarts.begin(), FWideDetectorStarts.end(), c) == FWideDetectorStarts.end();
        if (plain)
            FWidePlainBits[c / 64] |= quint64(1) << (c % 64);
    }
    FWidePlainPages.set(size_t(page));
}
