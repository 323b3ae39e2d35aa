/*
 * Checks how search options travel between the application settings and the search dialog.
 * SearchOptionsForCommand and the TSearchDialogState constructor read options out of TAppSettings,
 * ConfirmSearchOptions and Confirm write them back, and EnginePattern and SearchExamples derive
 * text from them. The tests start from default settings, change the fields they are about, and
 * then compare the settings after a confirm or the dialog state after simulated clicks. Dialog
 * events are plain method calls on the state object, so their order in a test is the order of the
 * user's actions.
 */
#include "core/settings/app_settings.h"
#include "core/shell/search_dialog_state.h"
#include "core/shell/search_options.h"
#include "support/qt_print.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// SetDefaults has to run on the new object because the tests overwrite only some fields and rely
// on the rest, such as the wildcard characters behind SearchExamples. The result is returned by
// value, so a test or table row can change its copy without touching another's.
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
    // Fresh settings for each row keep one row's remembered pattern out of the next row's history.
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        settings.swPatternHistory = c.before;
        TSearchOptions options = SearchOptionsForCommand(settings, 1);
        // Replaces whatever pattern was restored from the settings, so the row's own text is what
        // gets confirmed.
        options.pattern = c.pattern;
        ConfirmSearchOptions(options, settings);
        EXPECT_EQ(settings.swPatternHistory, c.after) << c.row;
    }

    // One settings object lives through the whole loop, so the history accumulates. The 21
    // patterns p0 to p20 are one more than the limit: p20 ends up first, p0 falls off, and p1 is
    // the last of the 20.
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
    // Command 3 selects the word/tag syntax, which is why the confirmed pattern is looked for in
    // stWordTag below.
    TSearchOptions options = SearchOptionsForCommand(settings, 3);
    options.pattern = QStringLiteral("&NN1");
    ConfirmSearchOptions(options, settings);
    // The star is added to the stored setting and to the engine's pattern, so "&NN1" becomes
    // "*&NN1" in both, while the history keeps the typed form.
    EXPECT_EQ(settings.stWordTag, QStringLiteral("*&NN1"));
    EXPECT_EQ(EnginePattern(options), QStringLiteral("*&NN1"));
    EXPECT_EQ(settings.swPatternHistory.first(), QStringLiteral("&NN1")) << "the box keeps the text as typed";

    // With syntax 1 the same text reaches the engine unchanged: the star depends on the syntax and
    // not on the ampersand alone. It also shows that confirming left options.pattern as typed.
    options.syntax = 1;
    EXPECT_EQ(EnginePattern(options), QStringLiteral("&NN1"));
}

TEST(SearchCommandOptions, DialogRestoresThePatternOfTheSettingsSyntaxNotOfTheMenuItem)
{
    TAppSettings settings = defaults();
    // The settings say syntax 1 while the command below asks for 2, and the two stored patterns
    // differ, so the result tells which one was read.
    settings.swSyntax = 1;
    settings.stWordPhrase = QStringLiteral("post office?");
    settings.stRegEx = QStringLiteral("reg(ex)?");

    const TSearchOptions options = SearchOptionsForCommand(settings, 2);

    // The syntax comes from the command, but the pattern comes from the field of the syntax the
    // settings held before.
    EXPECT_EQ(options.syntax, 2);
    EXPECT_EQ(options.pattern, QStringLiteral("post office?"));
    ConfirmSearchOptions(options, settings);
    EXPECT_EQ(settings.swSyntax, 2);
    // Confirming files the pattern under the syntax of the options, so the word/phrase text
    // replaces "reg(ex)?" here.
    EXPECT_EQ(settings.stRegEx, QStringLiteral("post office?"));
}

TEST(SearchExamples, BuiltFromTheWildcardAndSeparatorSettings)
{
    const struct {
        const char *row;
        int syntax;
        std::function<void(TAppSettings &)> change;
        const char *line;
    } cases[] = {
        {"word/phrase, defaults", 1, [](TAppSettings &) {},
         R"x(e.g. "colo%r table", "post office?", "computer @ program")x"},
        {"word/phrase, other characters", 1,
         [](TAppSettings &s) {
             // The three settings replace %, ? and @ in the example line: "colo%r" turns into
             // "colo~r", "office?" into "office_", and the separator may be longer than one
             // character.
             s.wcPercent = QStringLiteral("~");
             s.wcQuestion = QStringLiteral("_");
             s.sdAt = QStringLiteral("##");
         },
         R"x(e.g. "colo~r table", "post office_", "computer ## program")x"},
        {"regular expression ignores the settings", 2, [](TAppSettings &s) { s.wcPercent = QStringLiteral("~"); },
         R"x(e.g. "\b[A-Z0-9._%+-]", "reg(ular expressions?|ex(p|es)?)")x"},
        {"word/tag, single & doubled for the label", 3, [](TAppSettings &) {},
         R"x(e.g. "colo%r&&NN1 table&&NN1", "post&& office?&&N*")x"},
        {"word/tag, other separator kept as it is", 3,
         [](TAppSettings &s) {
             // A plus sign needs no doubling for the label, so it appears once, and the changed
             // star shows up as "N$".
             s.sdAmpersant = QStringLiteral("+");
             s.wcStar = QStringLiteral("$");
         },
         R"x(e.g. "colo%r+NN1 table+NN1", "post+ office?+N$")x"},
        {"word/tag, longer separator with & not doubled", 3,
         [](TAppSettings &s) { s.sdAmpersant = QStringLiteral("&&"); },
         R"x(e.g. "colo%r&&NN1 table&&NN1", "post&& office?&&N*")x"},
        {"no syntax", 0, [](TAppSettings &) {}, ""},
    };
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        c.change(settings);
        EXPECT_EQ(SearchExamples(settings, c.syntax), QString::fromUtf8(c.line)) << c.row;
    }
}

TEST(SearchDialogState, FillsFromTheSettings)
{
    TAppSettings settings = defaults();
    settings.swPatternHistory = {"dog", "cat"};
    settings.swSyntax = 2;
    settings.stRegEx = QStringLiteral("ca.");
    settings.swArea = 2;
    // True and false alternate over sentences, paragraphs, sections and texts, so two neighbouring
    // flags swapped by mistake would fail the checks below.
    settings.srSent = settings.srSect = true;
    settings.srPara = settings.srText = false;
    settings.SeparateBinSetsForEachText = true;
    settings.SeparateBinSetsForEachSection = true;

    const TSearchDialogState state(settings);

    EXPECT_EQ(state.History, QStringList({"dog", "cat"}));
    EXPECT_EQ(state.Options.syntax, 2);
    EXPECT_EQ(state.Options.pattern, QStringLiteral("ca."));
    EXPECT_EQ(state.Options.area, 2);
    EXPECT_TRUE(state.Options.sentences);
    EXPECT_FALSE(state.Options.paragraphs);
    EXPECT_TRUE(state.Options.sections);
    EXPECT_FALSE(state.Options.texts);
    EXPECT_TRUE(state.Options.separateTexts);
    EXPECT_TRUE(state.Options.separateSections);
    // Separate sections are set here, yet Text stays enabled: the constructor copies the settings
    // and only SectionsClicked applies the rule.
    EXPECT_TRUE(state.TextEnabled) << "the sections rule applies only on clicks";
    EXPECT_EQ(state.Example, SearchExamples(settings, 2));
}

TEST(SearchDialogState, OutOfRangeSyntaxAndAreaCheckNothing)
{
    TAppSettings settings = defaults();
    // 7 is outside the syntaxes 1 to 3 used in these tests and is turned into 0, not into the
    // nearest valid one.
    settings.swSyntax = 7;
    settings.swArea = 0;
    // A stored pattern exists, but syntax 0 selects no field to restore it from, so the box stays
    // empty and does not count as edited.
    settings.stWordPhrase = QStringLiteral("cat");
    const TSearchDialogState state(settings);
    EXPECT_EQ(state.Options.syntax, 0);
    EXPECT_EQ(state.Options.area, 0);
    EXPECT_TRUE(state.Options.pattern.isEmpty());
    EXPECT_FALSE(state.TermEdited);
    EXPECT_TRUE(state.Example.isEmpty());
}

// The pattern box and the example line through the events of one dialog: the
// settings hold a word/phrase pattern and syntax 1, unless the row empties them.
TEST(SearchDialogState, SyntaxClicksRestoreThePatternOnlyWhileNothingWasEdited)
{
    using State = TSearchDialogState;
    // exampleSyntax names the syntax whose example line must be shown at the end. It is separate
    // from the pattern because a click can refresh the examples while leaving the text alone.
    const struct {
        const char *row;
        QString lastWordPhrase;
        std::function<void(State &)> events;
        QString pattern;
        bool termEdited;
        int exampleSyntax;
    } cases[] = {
        {"restored pattern counts as edited", "cat", [](State &) {}, "cat", true, 1},
        {"nothing restored", "", [](State &) {}, "", false, 1},
        // The examples stayed those of the settings' syntax (on fresh settings Word/Tag's).
        {"menu item checks a syntax: the pattern stays, the examples follow", "cat",
         [](State &s) { s.CheckSyntax(2); }, "cat", true, 2},
        {"menu item, then a click elsewhere", "cat",
         [](State &s) {
             s.CheckSyntax(2);
             s.SyntaxClicked(3);
         },
         "cat", true, 3},
        {"click after a restored pattern keeps it and refreshes the examples", "cat",
         [](State &s) { s.SyntaxClicked(3); }, "cat", true, 3},
        {"click with nothing restored loads that syntax's pattern", "", [](State &s) { s.SyntaxClicked(2); },
         "ca.", true, 2},
        {"a loaded pattern counts as edited for the next click", "",
         [](State &s) {
             // The first click finds nothing edited and loads "ca." from stRegEx, which marks the
             // box as edited. The second click therefore keeps "ca." instead of loading the empty
             // word/tag pattern.
             s.SyntaxClicked(2);
             s.SyntaxClicked(3);
         },
         "ca.", true, 3},
        {"click on a syntax without a pattern changes nothing", "", [](State &s) { s.SyntaxClicked(3); }, "",
         false, 3},
        {"typed text survives a click", "",
         [](State &s) {
             s.PatternEdited(QStringLiteral("dog"));
             s.SyntaxClicked(2);
         },
         "dog", true, 2},
        {"a key that changes nothing still counts", "",
         [](State &s) {
             // The text stays empty but the edit is recorded, so the following click must not load
             // "ca.".
             s.PatternEdited(QString());
             s.SyntaxClicked(2);
         },
         "", true, 2},
    };
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        settings.swSyntax = 1;
        settings.stWordPhrase = c.lastWordPhrase;
        settings.stRegEx = QStringLiteral("ca.");
        // Leaves syntax 3 without a stored pattern, which the rows that click on it with an empty
        // box depend on.
        settings.stWordTag.clear();
        // Built only after the fields above are set, because the constructor takes pattern and
        // syntax from them.
        TSearchDialogState state(settings);
        c.events(state);
        EXPECT_EQ(state.Options.pattern, c.pattern) << c.row;
        EXPECT_EQ(state.TermEdited, c.termEdited) << c.row;
        EXPECT_EQ(state.Example, SearchExamples(settings, c.exampleSyntax)) << c.row;
    }
}

TEST(SearchDialogState, SeparateSectionsDisableAndUncheckText)
{
    TAppSettings settings = defaults();
    // Text starts checked, so the unchecking by the click below is visible.
    settings.srText = true;
    TSearchDialogState state(settings);

    state.SectionsClicked(true);
    EXPECT_FALSE(state.TextEnabled);
    EXPECT_FALSE(state.Options.texts);
    EXPECT_TRUE(state.Options.separateSections);

    // Switching separate sections off gives back the choice but not the earlier tick: the first
    // click cleared texts, and its old value is not restored.
    state.SectionsClicked(false);
    EXPECT_TRUE(state.TextEnabled);
    EXPECT_FALSE(state.Options.texts) << "enabled again, still unchecked";
    EXPECT_FALSE(state.Options.separateSections);
}

TEST(SearchDialogState, ConfirmWritesWhatTheDialogShows)
{
    TAppSettings settings = defaults();
    settings.swSyntax = 1;
    settings.stWordPhrase = QStringLiteral("cat");
    TSearchDialogState state(settings);
    // The menu item changes the syntax but keeps the restored "cat", so Confirm stores that text
    // under stRegEx. stWordPhrase still holds its own "cat" from before.
    state.CheckSyntax(2);
    state.SectionsClicked(true);
    state.Options.area = 2;

    state.Confirm(settings);

    EXPECT_EQ(settings.swSyntax, 2);
    EXPECT_EQ(settings.stRegEx, QStringLiteral("cat"));
    EXPECT_EQ(settings.stWordPhrase, QStringLiteral("cat"));
    EXPECT_EQ(settings.swPatternHistory, QStringList{"cat"});
    EXPECT_EQ(settings.swArea, 2);
    // Follows from SectionsClicked(true), which unchecked Text; Confirm writes that side effect to
    // the settings too.
    EXPECT_FALSE(settings.srText);
    EXPECT_TRUE(settings.SeparateBinSetsForEachSection);
}
