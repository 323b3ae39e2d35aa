/*
 * Answers most comparisons by plain equality and leaves the rest to MatchPattern. The constructor
 * folds the term and decides whether it is literal; matches relies on both, so a matcher does not
 * follow later changes to the case setting.
 */
#include "core/search/term_text_matcher.h"

#include "core/settings/app_settings.h"
#include "core/settings/case_fold.h"
#include "core/settings/text_match.h"

namespace {

// Only the first character of each wildcard setting is looked for; the empty test must come first,
// as front() needs a character.
bool holdsWildcard(const QString &term, const TAppSettings &settings)
{
    for (const QString *wildcard : {&settings.wcStar, &settings.wcQuestion, &settings.wcPercent}) {
        if (!wildcard->isEmpty() && term.contains(wildcard->front()))
            return true;
    }
    return false;
}

// Folding leaves such a text as it is.
bool isPlainUpperAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || (c >= u'a' && c <= u'z'))
            return false;
    }
    return true;
}

} // namespace

TermTextMatcher::TermTextMatcher(const QString &term)
{
    const TAppSettings &settings = appSettings();
    FCaseSensitive = settings.soCaseSensitive;
    // Folding a folded text changes nothing, so MatchPattern gives the same answers.
    FFolded = FCaseSensitive ? term : foldedText(term);
    FLiteral = !term.isEmpty() && !holdsWildcard(term, settings);
}

bool TermTextMatcher::matches(const QString &text) const
{
    if (!FLiteral)
        return MatchPattern(text, FFolded);
    if (text == FFolded)
        return true;
    // Folding would not change this text, so the failed comparison is final. "Cat" has lower-case
    // letters and goes on to MatchPattern.
    if (FCaseSensitive || isPlainUpperAscii(text))
        return false;
    return MatchPattern(text, FFolded);
}
