/*
 * Tests the path of the options dialog's values from the settings into text fields and back.
 * OptionsValuesFrom() fills the fields, OptionsProblem() returns the message of the first check
 * that fails or an empty string, and ApplyOptionsValues() stores the fields only if no check
 * fails. Storing also raises a flag when a change calls for new indexes. The checks have a fixed
 * order, which decides what the user reads when several fields are wrong: first the form of the
 * numbers and position lists, then values that are well formed but unusable, and last the cache
 * limit. Most tests start from the defaults and change one field, so the result can be put down to
 * that field.
 */
#include "core/dialogs/options_values.h"

#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <functional>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns a new object at each call, so what one case stores cannot reach the next.
TAppSettings defaults()
{
    TAppSettings settings;
    settings.SetDefaults();
    return settings;
}

// Begins with the quotation mark that closes the field name, so positionsMessage() can put the
// unit directly before it.
const char *const PositionsTail =
    "\", it should be set of positive numbers or numbers with # at end, divided with spaces. Word \"Other\" "
    "also can be included into set. Example: \"1 2 3 1# 2# Other\".";

// The unit is the plural used in the dialog, such as "sentences", and goes inside the quoted field
// name.
QString positionsMessage(const char *unit)
{
    return QStringLiteral("Incorrect value of \"Positions for ") + QLatin1String(unit) + QLatin1String(PositionsTail);
}

// The twelve checks in the dialog's order: how to break each one, and its message.
struct Check {
    // Spoils one field of values that are otherwise valid. It must not depend on the other fields,
    // because several of these are applied to the same values.
    std::function<void(TOptionsValues &)> breakIt;
    QString message;
};

// The place in the list is what is tested, so a new check has to be inserted where the dialog
// makes it. Entries 0 to 3 are plain numbers. From entry 4 on, the number of bins has an even
// index and the position list an odd one, and the first test counts on this.
std::vector<Check> checksInOrder()
{
    // Returns a function that selects the number of bins and sets it to 0, one below the lowest
    // value allowed. The position list beside it is valid. The index is captured by value, because
    // the function is called after this one has returned.
    auto percent = [](int d) {
        return [d](TOptionsValues &v) {
            v.Distributions[size_t(d)] = {true, QStringLiteral("0"), false, QStringLiteral("1")};
        };
    };
    // The counterpart for the position mode: the number of bins is valid and the list fails, as
    // its positions are divided by a comma instead of a space.
    auto positions = [](int d) {
        return [d](TOptionsValues &v) {
            v.Distributions[size_t(d)] = {false, QStringLiteral("3"), true, QStringLiteral("1,2")};
        };
    };
    return {
        {[](TOptionsValues &v) { v.AtMin = QStringLiteral("-1"); },
         QStringLiteral("Incorrect value of \"Minimal number of words\", it should be positive number.")},
        {[](TOptionsValues &v) { v.AtMax = QStringLiteral("two"); },
         QStringLiteral("Incorrect value of \"Maximal number of words\", it should be positive number.")},
        {[](TOptionsValues &v) { v.ExclSent = QString(); },
         QStringLiteral("Incorrect value of \"Exclude sentences less than words:\", it should be positive number.")},
        {[](TOptionsValues &v) { v.ExclPara = QStringLiteral("1.5"); },
         QStringLiteral("Incorrect value of \"Exclude paragraphs less than sentences:\", it should be positive number.")},
        {percent(diSentences),
         QStringLiteral("Incorrect value of \"Number of bins for sentences\", it should be positive number not greater than 100.")},
        {positions(diSentences), positionsMessage("sentences")},
        {percent(diParagraphs),
         QStringLiteral("Incorrect value of \"Number of bins for paragraphs\", it should be positive number not greater than 100.")},
        {positions(diParagraphs), positionsMessage("paragraphs")},
        {percent(diSections),
         QStringLiteral("Incorrect value of \"Number of bins for sections\", it should be positive number not greater than 100.")},
        {positions(diSections), positionsMessage("sections")},
        {percent(diTexts),
         QStringLiteral("Incorrect value of \"Number of bins for texts\", it should be positive number not greater than 100.")},
        {positions(diTexts), positionsMessage("texts")},
    };
}

TEST(OptionsValues, EachCheckShowsItsMessageAndTheFirstFailureWins)
{
    const std::vector<Check> checks = checksInOrder();
    for (size_t broken = 0; broken < checks.size(); ++broken) {
        SCOPED_TRACE(broken + 1);
        // Only this check fails.
        TOptionsValues alone = OptionsValuesFrom(defaults());
        // The other fields keep valid defaults, so the message can come only from this check.
        checks[broken].breakIt(alone);
        EXPECT_EQ(OptionsProblem(alone), checks[broken].message);
        // This one and every later one fail: still this one's message.
        TOptionsValues many = OptionsValuesFrom(defaults());
        // Both ways of breaking a distribution overwrite the same entry, so only those of one
        // parity are combined. For broken = 4 the entries 4, 6, 8 and 10 are spoiled, for broken =
        // 1 the entries 1, 2, 3, 5, 7, 9 and 11.
        for (size_t later = broken; later < checks.size(); ++later)
            if (later % 2 == broken % 2 || later < 4)   // a distribution has one mode at a time
                checks[later].breakIt(many);
        EXPECT_EQ(OptionsProblem(many), checks[broken].message);
    }
    // The defaults must pass by themselves, or the cases above would prove nothing.
    EXPECT_EQ(OptionsProblem(OptionsValuesFrom(defaults())), QString());
}

TEST(OptionsValues, NumbersAreWholeAndTheMaximumIsNotBelowTheMinimum)
{
    // Equal limits are accepted, as "0" and "0" show. A sign, an empty field or a blank after the
    // digits makes the text no number.
    const struct {
        const char *atMin;
        const char *atMax;
        bool accepted;
    } rows[] = {
        {"0", "0", true}, {"5", "2", false},  // refused now, by a check after the numbers' own
        {"-1", "2", false}, {"two", "2", false}, {"1", "", false}, {"1", "2 ", false},
    };
    for (const auto &row : rows) {
        TOptionsValues values = OptionsValuesFrom(defaults());
        values.AtMin = QString::fromUtf8(row.atMin);
        values.AtMax = QString::fromUtf8(row.atMax);
        EXPECT_EQ(OptionsProblem(values).isEmpty(), row.accepted) << row.atMin << " / " << row.atMax;
    }
}

TEST(OptionsValues, NumbersOfBinsAreWholeNumbersFromOneToAHundred)
{
    // Covers both ends of the range, 1 and 100, and their neighbours 0 and 101. The value
    // 2000000000 still fits a 32-bit int, so it is the range that refuses it and not the
    // conversion. Blanks and decimals are refused even where the value would be 3.
    const struct {
        const char *text;
        bool accepted;
    } rows[] = {
        {"0", false}, {"1", true}, {"3", true}, {"100", true}, {"101", false}, {"2000000000", false},
        {"-3", false}, {"", false}, {"three", false}, {" 3", false}, {"3.0", false},
    };
    for (const auto &row : rows) {
        TOptionsValues values = OptionsValuesFrom(defaults());
        // Only the text of the number changes. The defaults select the number of bins for texts,
        // and without that selection the field would not be checked at all.
        values.Distributions[diTexts].PercentBins = QString::fromUtf8(row.text);
        EXPECT_EQ(OptionsProblem(values),
                  row.accepted ? QString()
                               : QStringLiteral("Incorrect value of \"Number of bins for texts\", it should be positive "
                                                "number not greater than 100."))
            << '"' << row.text << '"';
    }
}

TEST(OptionsValues, PositionListsHoldAtMostTenThousandPositions)
{
    // Ascending and without repeats, so the length is the only thing that can be wrong with the
    // list.
    QStringList positions;
    for (int n = 1; n <= 10000; ++n)
        positions.append(QString::number(n));
    const QString atBound = positions.join(QLatin1Char(' '));
    TOptionsValues values = OptionsValuesFrom(defaults());
    values.Distributions[diParagraphs] = {false, QStringLiteral("3"), true, atBound};
    EXPECT_EQ(OptionsProblem(values), QString());
    // The added "#" is a valid entry in a valid place, and it is position 10001.
    values.Distributions[diParagraphs].Positions = atBound + QStringLiteral(" #");
    EXPECT_EQ(OptionsProblem(values), QStringLiteral("Incorrect value of \"Positions for paragraphs\", it should be set "
                                                     "of not more than 10000 positions."));
    // A list that is wrong and too long is named by its grammar first.
    values.Distributions[diParagraphs].Positions = atBound + QStringLiteral(" x");
    EXPECT_EQ(OptionsProblem(values), positionsMessage("paragraphs"));
}

TEST(OptionsValues, OnlyTheSelectedModeOfADistributionIsChecked)
{
    TOptionsValues values = OptionsValuesFrom(defaults());
    // Each distribution here has something invalid in a field that is not selected: a list that is
    // no list, a number of bins of 0, and for sections a number that is no number with neither
    // mode chosen. All of it must pass.
    values.Distributions[diSentences] = {true, QStringLiteral("4"), false, QStringLiteral("not a list")};
    values.Distributions[diTexts] = {false, QStringLiteral("0"), true, QStringLiteral("1 #")};
    values.Distributions[diSections] = {false, QStringLiteral("x"), false, QStringLiteral("")};
    TAppSettings settings = defaults();
    bool reparce = false;
    EXPECT_EQ(ApplyOptionsValues(values, settings, reparce), QString());
    EXPECT_EQ(settings.SentType, 1);
    EXPECT_EQ(settings.SentPercentBins, 4);
    // The unselected list is stored as typed, so the text is still there when the dialog is filled
    // again.
    EXPECT_EQ(settings.SentPositions, QStringLiteral("not a list"));
    EXPECT_EQ(settings.TextType, 2);
    EXPECT_EQ(settings.TextPositions, QStringLiteral("1 #"));
    // The unchecked number is stored as typed; one that is no number keeps the stored one.
    EXPECT_EQ(settings.TextPercentBins, 0);
    // Neither radio checked (a stored type that is neither 1 nor 2) stores positions.
    EXPECT_EQ(settings.SectType, 2);
    // The text "x" cannot be converted, so the 3 from the defaults stays.
    EXPECT_EQ(settings.SectPercentBins, 3);
}

TEST(OptionsValues, FillingShowsTheSettings)
{
    TAppSettings settings = defaults();
    settings.sdAtMinWords = 4;
    settings.soWords = false;
    settings.ParaType = 2;
    // Type 3 stands for neither mode, so neither button may be shown as checked.
    settings.SectType = 3;
    // The number changes while the position list stays at its default. Both fields are filled,
    // whichever mode is selected.
    settings.TextPercentBins = 12;
    const TOptionsValues values = OptionsValuesFrom(settings);
    EXPECT_EQ(values.AtMin, QStringLiteral("4"));
    EXPECT_EQ(values.WrdDelims, settings.WrdDelims);
    EXPECT_FALSE(values.Words);
    EXPECT_TRUE(values.Distributions[diSentences].PercentChecked);
    EXPECT_TRUE(values.Distributions[diParagraphs].PositionsChecked);
    EXPECT_FALSE(values.Distributions[diParagraphs].PercentChecked);
    EXPECT_FALSE(values.Distributions[diSections].PercentChecked);
    EXPECT_FALSE(values.Distributions[diSections].PositionsChecked);
    EXPECT_EQ(values.Distributions[diTexts].PercentBins, QStringLiteral("12"));
    EXPECT_EQ(values.Distributions[diTexts].Positions, QStringLiteral("1 2 Other 1# #"));
}

TEST(OptionsValues, OnlyChangesThatIndexingDependsOnNeedReindexing)
{
    // The flag is expected for changes in how text is cut into words, sentences and paragraphs and
    // counted, and not for those that matter only when searching or when sorting matches into
    // bins.
    const struct {
        const char *change;
        std::function<void(TOptionsValues &)> apply;
        bool reparce;
    } rows[] = {
        {"nothing", [](TOptionsValues &) {}, false},
        {"wildcards", [](TOptionsValues &v) { v.Star = QStringLiteral("+"); v.Question = QStringLiteral("."); }, false},
        {"separators", [](TOptionsValues &v) { v.Ampersant = QStringLiteral("#"); v.At = QStringLiteral("$"); }, false},
        {"intervening words", [](TOptionsValues &v) { v.AtMin = QStringLiteral("0"); v.AtMax = QStringLiteral("9"); }, false},
        {"forward bins", [](TOptionsValues &v) { v.ForwardPreffered = false; }, false},
        {"boundaries", [](TOptionsValues &v) { v.NoBndrsCross = false; }, false},
        {"bins", [](TOptionsValues &v) { v.Distributions[diTexts].PercentBins = QStringLiteral("10"); }, false},
        {"word delimiters", [](TOptionsValues &v) { v.WrdDelims = QStringLiteral(" "); }, true},
        {"count characters", [](TOptionsValues &v) { v.Words = false; }, true},
        {"skip tags", [](TOptionsValues &v) { v.SkipTags = false; }, true},
        {"case", [](TOptionsValues &v) { v.CaseSensitive = true; }, true},
        {"exclude sentences", [](TOptionsValues &v) { v.ExclSent = QStringLiteral("2"); }, true},
        {"exclude paragraphs retyped", [](TOptionsValues &v) { v.ExclPara = QStringLiteral("00"); }, true},
    };
    for (const auto &row : rows) {
        TAppSettings settings = defaults();
        TOptionsValues values = OptionsValuesFrom(settings);
        row.apply(values);
        bool reparce = false;
        // The flag must be worked out against the old settings, before the new values replace
        // them, since afterwards the two would no longer differ.
        ASSERT_EQ(ApplyOptionsValues(values, settings, reparce), QString()) << row.change;
        EXPECT_EQ(reparce, row.reparce) << row.change;
        // The dialog never clears the flag.
        reparce = true;
        // The values come from the settings just stored, so nothing changes in this call, and a
        // flag that was already raised has to stay raised.
        ApplyOptionsValues(OptionsValuesFrom(settings), settings, reparce);
        EXPECT_TRUE(reparce) << row.change;
    }
}

TEST(OptionsValues, StoringTakesEveryValueAndAFailedCheckNothing)
{
    // Starts from an empty object instead of the defaults and fills the fields with values unlike
    // the usual ones, so that a field forgotten in storing or reading shows up below.
    TOptionsValues values;
    values.Star = QStringLiteral("+");
    values.Question = QStringLiteral(".");
    values.Percent = QStringLiteral("~");
    values.Ampersant = QStringLiteral("#");
    values.At = QStringLiteral("$$");
    values.AtMin = QStringLiteral("0");
    values.AtMax = QStringLiteral("7");
    values.WrdDelims = QStringLiteral(" ,");
    values.Words = false;
    values.SkipTags = false;
    values.ForwardPreffered = false;
    // The leading zero is deliberate: the text is converted to a number, so it does not come back
    // as typed.
    values.ExclSent = QStringLiteral("05");
    values.ExclPara = QStringLiteral("2");
    values.CaseSensitive = true;
    values.NoBndrsCross = false;
    values.Distributions = {{{false, QStringLiteral("5"), true, QStringLiteral("1 #")},
                             {true, QStringLiteral("100"), false, QStringLiteral("2")},
                             {true, QStringLiteral("1"), false, QStringLiteral("3")},
                             {false, QStringLiteral("9"), true, QStringLiteral("Other")}}};
    values.UseIndexCache = false;
    values.IndexCacheLimit = QStringLiteral("250");

    TAppSettings settings = defaults();
    bool reparce = false;
    // A copy with one fault in the position list of the texts, the last of the twelve checks in
    // the dialog's order. The fields before it are good, so storing while checking would already
    // have changed the settings.
    TOptionsValues broken = values;
    broken.Distributions[diTexts].Positions = QStringLiteral("x");
    EXPECT_FALSE(ApplyOptionsValues(broken, settings, reparce).isEmpty());
    // A refused set of values must not ask for new indexes, although its word delimiters differ
    // from the stored ones.
    EXPECT_FALSE(reparce);
    // The default star is still there, so nothing of the refused values was taken.
    EXPECT_EQ(OptionsValuesFrom(settings).Star, QStringLiteral("*"));

    ASSERT_EQ(ApplyOptionsValues(values, settings, reparce), QString());
    // Reads the settings back through the function that fills the dialog, so the checks below
    // cover both directions at once.
    const TOptionsValues stored = OptionsValuesFrom(settings);
    EXPECT_EQ(stored.Star, values.Star);
    EXPECT_EQ(stored.Question, values.Question);
    EXPECT_EQ(stored.Percent, values.Percent);
    EXPECT_EQ(stored.Ampersant, values.Ampersant);
    EXPECT_EQ(stored.At, values.At);
    EXPECT_EQ(stored.AtMin, values.AtMin);
    EXPECT_EQ(stored.AtMax, values.AtMax);
    EXPECT_EQ(stored.WrdDelims, values.WrdDelims);
    EXPECT_EQ(stored.Words, values.Words);
    EXPECT_EQ(stored.SkipTags, values.SkipTags);
    EXPECT_EQ(stored.ForwardPreffered, values.ForwardPreffered);
    // Compared as a number, because "05" is stored as 5.
    EXPECT_EQ(settings.ExclSentLessThan, 5);
    EXPECT_EQ(stored.ExclPara, values.ExclPara);
    EXPECT_EQ(stored.CaseSensitive, values.CaseSensitive);
    EXPECT_EQ(stored.NoBndrsCross, values.NoBndrsCross);
    EXPECT_FALSE(settings.maUseIndexCache);
    EXPECT_EQ(settings.maIndexCacheLimitMB, 250);
    for (int d = 0; d < DistributionCount; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(stored.Distributions[size_t(d)].PercentChecked, values.Distributions[size_t(d)].PercentChecked);
        EXPECT_EQ(stored.Distributions[size_t(d)].PositionsChecked, values.Distributions[size_t(d)].PositionsChecked);
        EXPECT_EQ(stored.Distributions[size_t(d)].PercentBins, values.Distributions[size_t(d)].PercentBins);
        EXPECT_EQ(stored.Distributions[size_t(d)].Positions, values.Distributions[size_t(d)].Positions);
    }
}

} // namespace

// The index cache's limit in MB: a whole number, 0 for the default; checked after
// every other field. Neither it nor the switch changes an index.
TEST(OptionsValues, TheIndexCacheLimitIsAWholeNumberCheckedLast)
{
    // Zero is accepted here, unlike in the number of bins. The empty text is refused and does not
    // stand for the default.
    const struct {
        const char *text;
        bool accepted;
    } rows[] = {{"0", true}, {"1", true}, {"20480", true}, {"-1", false}, {"", false}, {"1.5", false}, {"ten", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        TOptionsValues values = OptionsValuesFrom(defaults());
        values.IndexCacheLimit = QString::fromUtf8(row.text);
        EXPECT_EQ(OptionsProblem(values),
                  row.accepted ? QString()
                               : QStringLiteral("Incorrect value of \"Index cache limit, MB\", it should be positive "
                                                "number."));
        // With the delimiters empty as well, their message wins even in the rows whose limit is
        // wrong, which shows that the limit is checked after them.
        values.WrdDelims.clear();
        EXPECT_EQ(OptionsProblem(values), QStringLiteral("Incorrect value of \"Word delimiters\", it should not be empty."));
    }
    TOptionsValues values = OptionsValuesFrom(defaults());
    // The switch is turned over, whatever its default is, so this is a change in any case.
    values.UseIndexCache = !values.UseIndexCache;
    values.IndexCacheLimit = QStringLiteral("100");
    // Called directly and without storing: neither the switch nor the limit may cause a new
    // indexing.
    EXPECT_FALSE(OptionsNeedReparce(values, defaults()));
}

// Each was accepted, and made every search find nothing or less than it should.
TEST(OptionsValues, ValuesThatSpoilEverySearchAreRefusedAfterTheOtherChecks)
{
    // The common start of the messages about the sentence list; each row adds its own reason.
    const QString positions = QStringLiteral("Incorrect value of \"Positions for sentences\", ");
    // These values have the right form, so the twelve checks pass them, and each row breaks one
    // rule about what they mean. "1 # 0#" repeats a position because "#" and "0#" both name the
    // last one. "?!" collides with the default question wildcard because only the first character
    // counts.
    const struct {
        const char *row;
        std::function<void(TOptionsValues &)> change;
        QString message;
    } rows[] = {
        {"position 0", [](TOptionsValues &v) { v.Distributions[diSentences] = {false, "5", true, "0 1"}; },
         positions + "it should not include position 0: the first position is 1."},
        {"from the beginning after from the end",
         [](TOptionsValues &v) { v.Distributions[diSentences] = {false, "5", true, "1 # 2"}; },
         positions + "it should list the positions from the beginning before the positions with # at end."},
        {"Other twice", [](TOptionsValues &v) { v.Distributions[diSentences] = {false, "5", true, "1 2 Other Other"}; },
         positions + "it should include word \"Other\" only once."},
        {"a position twice", [](TOptionsValues &v) { v.Distributions[diSentences] = {false, "5", true, "1 # 0#"}; },
         positions + "it should include each position only once."},
        {"texts' positions", [](TOptionsValues &v) { v.Distributions[diTexts] = {false, "5", true, "2 2"}; },
         "Incorrect value of \"Positions for texts\", it should include each position only once."},
        {"maximum below minimum",
         [](TOptionsValues &v) {
             // Either number is valid by itself; only the two together are refused.
             v.AtMin = "3";
             v.AtMax = "2";
         },
         "Incorrect value of \"Maximal number of words\", it should not be less than \"Minimal number of words\"."},
        {"empty star", [](TOptionsValues &v) { v.Star.clear(); },
         "Incorrect value of \"Wildcard: 0 or more\", it should not be empty."},
        {"empty question", [](TOptionsValues &v) { v.Question.clear(); },
         "Incorrect value of \"Wildcard: exactly 1\", it should not be empty."},
        {"empty percent", [](TOptionsValues &v) { v.Percent.clear(); },
         "Incorrect value of \"Wildcard: 0 or 1\", it should not be empty."},
        {"question as star", [](TOptionsValues &v) { v.Question = "*"; },
         "Incorrect value of \"Wildcard: exactly 1\", it should differ from \"Wildcard: 0 or more\"."},
        {"percent as question, by its first character", [](TOptionsValues &v) { v.Percent = "?!"; },
         "Incorrect value of \"Wildcard: 0 or 1\", it should differ from \"Wildcard: exactly 1\"."},
        {"empty word delimiters", [](TOptionsValues &v) { v.WrdDelims.clear(); },
         "Incorrect value of \"Word delimiters\", it should not be empty."},
    };
    for (const auto &row : rows) {
        TOptionsValues values = OptionsValuesFrom(defaults());
        row.change(values);
        // The rest of the values are defaults, so the message belongs to the one rule that the row
        // breaks.
        EXPECT_EQ(OptionsProblem(values), row.message) << row.row;
        // After every check of its own Part: a broken number of exclusion still comes first.
        values.ExclPara = QStringLiteral("x");
        // The field is now wrong in form while the row's own fault remains, and the message about
        // the form must come first. A rule about meaning that ran earlier would show its own
        // message here.
        EXPECT_EQ(OptionsProblem(values),
                  QStringLiteral("Incorrect value of \"Exclude paragraphs less than sentences:\", it should be "
                                 "positive number."))
            << row.row;
    }
    // What stays accepted: the dialog's own example, "0#" for the last position, a list
    // from the end in any order, "Other" anywhere, wildcards that are not the defaults.
    for (const char *accepted : {"1 2 Other 1# #", "1 2 3 1# 2# Other", "Other 1", "0#", "2# 1# #", "3 1"}) {
        // Lists that come close to the refused ones. "2# 1# #" and "3 1" show that positions
        // counted from the same side may stand in any order, and "Other 1" that the word may come
        // before a position.
        TOptionsValues values = OptionsValuesFrom(defaults());
        values.Distributions[diParagraphs] = {false, "5", true, QString::fromUtf8(accepted)};
        // Still differs from the default question and percent wildcards, so the rule that
        // wildcards must differ is kept.
        values.Star = QStringLiteral("+");
        EXPECT_EQ(OptionsProblem(values), QString()) << accepted;
    }
}
