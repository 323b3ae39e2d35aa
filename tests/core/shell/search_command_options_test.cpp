#include "core/settings/app_settings.h"
#include "core/shell/search_options.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

TAppSettings defaults()
{
    TAppSettings settings;
    settings.SetDefaults();
    return settings;
}

} // namespace

TEST(SearchCommandOptions, HistoryKeepsTheNewestTwentyWithoutCaseDuplicates)
{
    const struct {
        const char *row;
        QStringList before;
        QString pattern;
        QStringList after;
    } cases[] = {
        {"first pattern", {}, "cat", {"cat"}},
        {"same pattern in other case moves to the front", {"dog", "CAT"}, "cat", {"cat", "dog"}},
        {"blank pattern is not remembered", {"dog"}, "   ", {"dog"}},
        {"kept untrimmed", {}, " cat ", {" cat "}},
    };
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        settings.swPatternHistory = c.before;
        TSearchOptions options = SearchOptionsForCommand(settings, 1);
        options.pattern = c.pattern;
        ConfirmSearchOptions(options, settings);
        EXPECT_EQ(settings.swPatternHistory, c.after) << c.row;
    }

    TAppSettings settings = defaults();
    for (int i = 0; i < 21; ++i) {
        TSearchOptions options = SearchOptionsForCommand(settings, 1);
        options.pattern = QStringLiteral("p%1").arg(i);
        ConfirmSearchOptions(options, settings);
    }
    EXPECT_EQ(settings.swPatternHistory.size(), 20);
    EXPECT_EQ(settings.swPatternHistory.first(), QStringLiteral("p20"));
    EXPECT_EQ(settings.swPatternHistory.last(), QStringLiteral("p1"));
}

TEST(SearchCommandOptions, WordTagPatternStartingWithAmpersandGetsAStar)
{
    TAppSettings settings = defaults();
    TSearchOptions options = SearchOptionsForCommand(settings, 3);
    options.pattern = QStringLiteral("&NN1");
    ConfirmSearchOptions(options, settings);
    EXPECT_EQ(settings.stWordTag, QStringLiteral("*&NN1"));
    EXPECT_EQ(EnginePattern(options), QStringLiteral("*&NN1"));
    EXPECT_EQ(settings.swPatternHistory.first(), QStringLiteral("&NN1")) << "the box keeps the text as typed";

    options.syntax = 1;
    EXPECT_EQ(EnginePattern(options), QStringLiteral("&NN1"));
}

TEST(SearchCommandOptions, DialogRestoresThePatternOfTheSettingsSyntaxNotOfTheMenuItem)
{
    TAppSettings settings = defaults();
    settings.swSyntax = 1;
    settings.stWordPhrase = QStringLiteral("post office?");
    settings.stRegEx = QStringLiteral("reg(ex)?");

    const TSearchOptions options = SearchOptionsForCommand(settings, 2);

    EXPECT_EQ(options.syntax, 2);
    EXPECT_EQ(options.pattern, QStringLiteral("post office?"));
    ConfirmSearchOptions(options, settings);
    EXPECT_EQ(settings.swSyntax, 2);
    EXPECT_EQ(settings.stRegEx, QStringLiteral("post office?"));
}
