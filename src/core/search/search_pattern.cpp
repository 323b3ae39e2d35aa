/*
 * Compiles pattern text into numbered slots with a gap before each. ParcePattern fills FTerms and
 * FTermsPos by words or by characters; the matching compile step then hands the terms that are not
 * markers or wildcards to addSlot and sets FCanMatch. The order matters, because the second step
 * reads the lists of the first.
 */
#include "core/search/search_pattern.h"

#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"

#include <algorithm>

namespace {

// "a*b": up to this many characters between a and b.
constexpr int StarGapMax = 100;

// A character term is never empty, so a wildcard whose setting is empty equals none and is
// switched off.
bool isCharacterWildcard(const QString &term, const TAppSettings &settings)
{
    return term == settings.wcStar || term == settings.wcQuestion || term == settings.wcPercent;
}

} // namespace

void SearchPattern::ParcePattern(const QString &pattern)
{
    const TAppSettings &settings = appSettings();
    FWords = settings.soWords;
    FSyntax = settings.swSyntax;
    // FSlots is left alone: marks made for an earlier pattern stay until PrepareDictionary resets
    // the table, so Fills answers for this pattern only after that call.
    FTerms.clear();
    FTermsPos.clear();
    FSlotTerms.clear();
    FSlotTermsPos.clear();
    FGaps.clear();
    if (FWords) {
        parceWords(pattern);
        compileWordSlots();
    } else {
        parceCharacters(pattern);
        compileCharacterSlots();
    }
}

void SearchPattern::parceWords(const QString &pattern)
{
    const QString &ampersand = appSettings().sdAmpersant;
    const TCharSet patternDelims = StringToCharSet(QStringLiteral(" "));
    const TCharSet ampersandDelims = StringToCharSet(ampersand.left(1));
    const int tokens = WordCount(pattern, patternDelims);
    for (int n = 1; n <= tokens; ++n) {
        const QString token = ExtractWord(n, pattern, patternDelims);
        // A QString contains the empty string, so without the first test an empty sdAmpersant
        // would send every token to the split.
        if (!ampersand.isEmpty() && token.contains(ampersand)) {
            FTerms.append(ExtractWord(1, token, ampersandDelims));
            FTermsPos.append(ExtractWord(2, token, ampersandDelims));
        } else {
            FTerms.append(token);
            FTermsPos.append(QString());
        }
    }
}

void SearchPattern::parceCharacters(const QString &pattern)
{
    const TAppSettings &settings = appSettings();
    // One term per character; a surrogate pair is one character.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype units =
            pattern[i].isHighSurrogate() && i + 1 < pattern.size() && pattern[i + 1].isLowSurrogate() ? 2 : 1;
        FTerms.append(pattern.mid(i, units));
        FTermsPos.append(QString());
        i += units - 1;
    }
    // Trimming comes before the slots are made, so a leading wildcard cannot give slot 0 a gap. A
    // pattern such as "*?" keeps no terms and ends with FCanMatch false.
    while (!FTerms.isEmpty() && isCharacterWildcard(FTerms.front(), settings)) {
        FTerms.removeFirst();
        FTermsPos.removeFirst();
    }
    while (!FTerms.isEmpty() && isCharacterWildcard(FTerms.back(), settings)) {
        FTerms.removeLast();
        FTermsPos.removeLast();
    }
}

// The three slot lists grow only here, one entry each, so one slot number is valid in all of them.
void SearchPattern::addSlot(int term, const Gap &gap)
{
    FSlotTerms.append(FTerms.at(term));
    FSlotTermsPos.append(FTermsPos.at(term));
    FGaps.push_back(gap);
}

// A marker needs a term on each side: one at the start or the end, or two in a row,
// leave the pattern unable to match.
void SearchPattern::compileWordSlots()
{
    const TAppSettings &settings = appSettings();
    // Keeps the range from being negative or empty: settings of 3 and 1 give a gap of exactly 3
    // words.
    const int gapMin = std::max(0, settings.sdAtMinWords);
    const Gap markerGap{gapMin, std::max(gapMin, settings.sdAtMaxWords)};
    bool wellPlaced = true;
    bool markerPending = false;
    for (int term = 0; term < FTerms.size(); ++term) {
        if (FTerms.at(term) == settings.sdAt) {
            wellPlaced = wellPlaced && !FSlotTerms.isEmpty() && !markerPending;
            markerPending = true;
            continue;
        }
        addSlot(term, markerPending ? markerGap : Gap{});
        markerPending = false;
    }
    // A marker still pending here had no term after it, which the test inside the loop cannot
    // notice.
    FCanMatch = wellPlaced && !markerPending && !FSlotTerms.isEmpty();
}

void SearchPattern::compileCharacterSlots()
{
    const TAppSettings &settings = appSettings();
    // Collects the wildcards since the last slot: for "a?%*b" it goes 1..1, 1..2, 1..102, and b is
    // stored with 1..102.
    Gap gap;
    for (int term = 0; term < FTerms.size(); ++term) {
        const QString &text = FTerms.at(term);
        if (text == settings.wcStar) {
            gap.max += StarGapMax;
        } else if (text == settings.wcQuestion) {
            ++gap.min;
            ++gap.max;
        } else if (text == settings.wcPercent) {
            ++gap.max;
        } else {
            addSlot(term, gap);
            gap = Gap{};
        }
    }
    FCanMatch = !FSlotTerms.isEmpty();
}
