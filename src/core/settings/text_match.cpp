#include "core/settings/text_match.h"

#include "core/settings/app_settings.h"
#include "core/settings/case_fold.h"
#include "core/settings/tag_skipping_scan.h"
#include "core/settings/wildcard_matcher.h"

#include <QVarLengthArray>

namespace {

// The wildcard characters of MatchPattern: the first character of each setting. An
// empty setting gives a code no text character carries, so it never acts as a wildcard.
struct WildcardChars {
    char32_t star;
    char32_t percent;
    char32_t question;
};

constexpr char32_t NoWildcard = 0x110000;

char32_t firstChar(const QString &setting)
{
    if (setting.isEmpty())
        return NoWildcard;
    if (setting.size() > 1 && setting[0].isHighSurrogate() && setting[1].isLowSurrogate())
        return QChar::surrogateToUcs4(setting[0], setting[1]);
    return setting.front().unicode();
}

using CodePoints = QVarLengthArray<char32_t, 64>;

// The code points of `text`, each folded when `fold`: a wildcard stands for one code
// point, whatever its UTF-16 length.
void toCodePoints(QStringView text, bool fold, CodePoints &points)
{
    points.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        points.append(fold ? foldCase(c) : c);
    }
}

// Marks every pattern position reachable from a marked one without consuming text:
// a star or percent may stand for nothing.
void skipEmptyWildcards(const CodePoints &pattern, const WildcardChars &wild, QVarLengthArray<bool, 64> &states)
{
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        const char32_t c = pattern[p];
        if (states[p] && (c == wild.star || c == wild.percent))
            states[p + 1] = true;
    }
}

// The pattern positions reached from `states` by consuming the text character `ch`.
void consume(const CodePoints &pattern, const WildcardChars &wild, char32_t ch,
             const QVarLengthArray<bool, 64> &states, QVarLengthArray<bool, 64> &next)
{
    std::fill(next.begin(), next.end(), false);
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        if (!states[p])
            continue;
        const char32_t c = pattern[p];
        if (c == wild.star)
            next[p] = true;
        else if (c == wild.percent || c == wild.question || c == ch)
            next[p + 1] = true;
    }
    skipEmptyWildcards(pattern, wild, next);
}

// Runs all ways of matching side by side (one flag per pattern position), so the time
// is length(text) × length(pattern) whatever the stars; trying each star span in turn
// takes exponential time on patterns such as "*a*a*a*a*b".
bool matchWhole(const CodePoints &text, const CodePoints &pattern, const WildcardChars &wild)
{
    QVarLengthArray<bool, 64> first(pattern.size() + 1, false);
    QVarLengthArray<bool, 64> second(pattern.size() + 1, false);
    QVarLengthArray<bool, 64> *states = &first;
    QVarLengthArray<bool, 64> *next = &second;
    (*states)[0] = true;
    skipEmptyWildcards(pattern, wild, *states);
    for (const char32_t ch : text) {
        consume(pattern, wild, ch, *states, *next);
        std::swap(states, next);
        if (std::find(states->begin(), states->end(), true) == states->end())
            return false;
    }
    return (*states)[pattern.size()];
}

} // namespace

bool MatchPattern(const QString &text, const QString &pattern)
{
    if (pattern.isEmpty())
        return true;
    const TAppSettings &settings = appSettings();
    const WildcardChars wild{firstChar(settings.wcStar), firstChar(settings.wcPercent),
                             firstChar(settings.wcQuestion)};
    // A wildcard character is never folded: its fold could be another character.
    const bool fold = !settings.soCaseSensitive;
    CodePoints textPoints;
    CodePoints patternPoints;
    toCodePoints(text, fold, textPoints);
    toCodePoints(pattern, false, patternPoints);
    if (fold) {
        for (char32_t &c : patternPoints)
            if (c != wild.star && c != wild.percent && c != wild.question)
                c = foldCase(c);
    }
    return matchWhole(textPoints, patternPoints, wild);
}

int IsWildCard(const QString &s, const QString &pattern, int start, bool skipTags)
{
    const WildcardMatcher matcher(pattern);
    return skipTags ? matcher.matchAtSkippingTags(s, start) : matcher.matchAt(s, start);
}

namespace {

TagMarkers tagMarkers(bool skipTags)
{
    return skipTags ? tagMarkersFromSettings() : noTagMarkers();
}

} // namespace

int PosAlt(const QString &sub, const QString &s, int from, bool skipTags)
{
    return findLiteral(foldedText(sub), s, from, tagMarkers(skipTags));
}

bool StrCompAlt(const QString &sub, const QString &s, int at, bool skipTags)
{
    return literalAt(foldedText(sub), s, at, tagMarkers(skipTags));
}

int CountCharsAlt(const QString &s, int from, int to, bool skipTags)
{
    return countedPositions(s, from, to, tagMarkers(skipTags));
}

int incPosAlt(const QString &s, int from, int count, bool skipTags)
{
    return advanceCounted(s, from, count, tagMarkers(skipTags));
}
