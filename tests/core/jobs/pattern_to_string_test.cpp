/*
 * Compares the one-line description of a search with the expected text, row by row. Each row
 * chooses a syntax, the units to show and two switches for separate sets. The syntax decides both
 * the wording and which stored pattern is quoted.
 */
#include "core/jobs/pattern_to_string.h"

#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct PatternLineCase {
    const char *row;
    int syntax;
    bool sent, para, sect, text;
    bool separateSections, separateTexts;
    const char *expected;
};

// The expected texts fix the punctuation as well: each chosen unit is followed by a comma, and two
// spaces stand before "combined" or "separate". With syntax 0 the quotes stay empty.
const PatternLineCase PatternLineCases[] = {
    {"word/phrase, all four, combined", 1, true, true, true, true, false, false,
     "Search for word/phrase \"colo%r\", show distr. in sentences, paragraphs, sections, texts,  combined for "
     "sections,  combined for texts."},
    {"regex, sentences only, separate texts", 2, true, false, false, false, false, true,
     "Search for reg. exp. \"re[gx]\", show distr. in sentences,  combined for sections,  separate for texts."},
    {"word/tag, sections only, separate sections", 3, false, false, true, false, true, false,
     "Search for word/tag \"*&NN1\", show distr. in sections,  separate for sections,  combined for texts."},
    {"unknown syntax, nothing chosen", 0, false, false, false, false, true, true,
     "Search for \"\", show distr. in  separate for sections,  separate for texts."},
};

} // namespace

TEST(PatternToString, JoinsThePiecesOfTheSearchSettings)
{
    for (const PatternLineCase &c : PatternLineCases) {
        TAppSettings settings;
        settings.SetDefaults();
        // All three patterns are filled in for every row, so quoting the wrong one would show in
        // the result.
        settings.stWordPhrase = QStringLiteral("colo%r");
        settings.stRegEx = QStringLiteral("re[gx]");
        settings.stWordTag = QStringLiteral("*&NN1");
        settings.swSyntax = c.syntax;
        settings.srSent = c.sent;
        settings.srPara = c.para;
        settings.srSect = c.sect;
        settings.srText = c.text;
        settings.SeparateBinSetsForEachSection = c.separateSections;
        settings.SeparateBinSetsForEachText = c.separateTexts;
        EXPECT_EQ(PatternToString(settings), QString::fromUtf8(c.expected)) << c.row;
    }
}
