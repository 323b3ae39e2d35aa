/*
 * Compares two ways of deciding whether a text fits a term, TermTextMatcher and MatchPattern, for
 * each pairing of the texts and terms below, first without and then with regard to case.
 */
#include "core/search/term_text_matcher.h"
#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"

#include <gtest/gtest.h>

namespace {

// The shortcut for terms without wildcards must answer exactly as MatchPattern.
TEST(TermTextMatcher, AnswersAsMatchPattern)
{
    const QStringList texts = {"THE", "the", "The", "THEY", "", "STRASSE", "straße", "STRAßE", "ÉTÉ", "été",
                               "colour", "COLOR", "a_b", "A_B", "İ", "i"};
    const QStringList terms = {"the", "THE", "straße", "strasse", "été", "colo%r", "c*", "", "a_b", "i", "İ"};
    for (const bool caseSensitive : {false, true}) {
        appSettings().SetDefaults();
        appSettings().soCaseSensitive = caseSensitive;
        for (const QString &term : terms) {
            // Built inside the loop over the case settings, so that each matcher is both made and
            // asked under the setting it is compared for.
            const TermTextMatcher matcher(term);
            for (const QString &text : texts)
                EXPECT_EQ(matcher.matches(text), MatchPattern(text, term))
                    << "text \"" << text.toStdString() << "\", term \"" << term.toStdString()
                    << "\", case-sensitive " << caseSensitive;
        }
    }
    appSettings().SetDefaults();
}

} // namespace
