/*
 * Covers the values behind the tag settings dialogs, from loading to storing. Settings are turned
 * into editable values, the setters keep the two tag places exclusive, the Problem functions
 * return a message or an empty string, and the Store functions write back and raise the reindexing
 * flag. Checking and storing are separate steps, so a caller has to ask for the problem before it
 * stores.
 */
#include "core/dialogs/tag_settings_values.h"

#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Writes both flags straight into the settings, which allows the state with both on that the
// setters and AssignSetting do not produce.
TAppSettings posSettings(bool embedded, bool outside)
{
    TAppSettings settings;
    settings.SetDefaults();
    settings.psEmbeddedInWord = embedded;
    settings.psOutsideOfWord = outside;
    return settings;
}

TEST(TagSettingsValues, ShowingLetsEmbeddedWinWhenBothAreStored)
{
    // Only the last row differs from a plain copy: with both flags stored, outside is shown as
    // off, so the exclusive state holds from the moment of loading.
    const struct {
        bool embedded, outside;
        bool shownEmbedded, shownOutside;
    } rows[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, false, true},
        {true, true, true, false},
    };
    for (const auto &row : rows) {
        const TPartOfSpeechValues values = PartOfSpeechValuesFrom(posSettings(row.embedded, row.outside));
        EXPECT_EQ(values.Embedded, row.shownEmbedded) << row.embedded << row.outside;
        EXPECT_EQ(values.Outside, row.shownOutside) << row.embedded << row.outside;
    }
    const TPartOfSpeechValues defaults = PartOfSpeechValuesFrom(posSettings(false, true));
    // There are four start tags, and by default only the first one has text.
    EXPECT_EQ(defaults.TagsStart, (std::array<QString, 4>{QStringLiteral("<w"), {}, {}, {}}));
    EXPECT_EQ(defaults.TagStop, QStringLiteral(">"));
}

TEST(TagSettingsValues, TheTwoCheckBoxesExcludeEachOther)
{
    const struct {
        const char *name;
        bool embedded, outside;       // before
        bool isEmbeddedBox, checked;  // the change
        bool embeddedAfter, outsideAfter;
    } rows[] = {
        {"check outside while embedded", true, false, false, true, false, true},
        {"check embedded while outside", false, true, true, true, true, false},
        {"uncheck outside", false, true, false, false, false, false},
        {"uncheck embedded", true, false, true, false, false, false},
    };
    for (const auto &row : rows) {
        TPartOfSpeechValues values;
        // The state before the change is written to the fields directly, because going through the
        // setters would already apply the exclusion being tested.
        values.Embedded = row.embedded;
        values.Outside = row.outside;
        if (row.isEmbeddedBox)
            values.setEmbedded(row.checked);
        else
            values.setOutside(row.checked);
        EXPECT_EQ(values.Embedded, row.embeddedAfter) << row.name;
        EXPECT_EQ(values.Outside, row.outsideAfter) << row.name;
    }
    // An enabled section has black labels and a disabled one grey labels; colour and enabled state
    // come from the same call, so they cannot drift apart.
    EXPECT_EQ(SectionLookFor(true).LabelRgb, 0x000000u);
    EXPECT_TRUE(SectionLookFor(true).Enabled);
    EXPECT_EQ(SectionLookFor(false).LabelRgb, 0x808080u);
    EXPECT_FALSE(SectionLookFor(false).Enabled);
}

TEST(TagSettingsValues, OkStoresDisabledFieldsTooAndNeedsReindexing)
{
    TAppSettings settings = posSettings(false, true);
    TPartOfSpeechValues values = PartOfSpeechValuesFrom(settings);
    // With outside off, neither place is chosen, yet the delimiter, the tags and Before must still
    // reach the settings below.
    values.setOutside(false);
    values.Delimiter = QStringLiteral("//");
    values.TagsStart = {QStringLiteral("<t"), QStringLiteral("<u"), QString(), QStringLiteral("[")};
    values.TagStop = QStringLiteral("/>");
    values.Before = true;
    bool reparce = false;
    StorePartOfSpeech(values, settings, reparce);
    EXPECT_TRUE(reparce);
    EXPECT_FALSE(settings.psEmbeddedInWord);
    EXPECT_FALSE(settings.psOutsideOfWord);
    EXPECT_EQ(settings.psDelimeter, QStringLiteral("//"));
    EXPECT_EQ(settings.psTagsStart, values.TagsStart);
    EXPECT_EQ(settings.psTagStop, QStringLiteral("/>"));
    EXPECT_TRUE(settings.psBeforeWord);

    // Reset so that the second store has to raise the flag itself instead of inheriting it from
    // the first.
    reparce = false;
    // An empty start tag is stored without complaint; refusing it is the job of NormalTagsProblem.
    StoreNormalTags(QString(), QStringLiteral("]]"), settings, reparce);
    EXPECT_TRUE(reparce);
    EXPECT_EQ(settings.TagStart, QString());
    EXPECT_EQ(settings.TagStop, QStringLiteral("]]"));
}

// Columns are counted from 1: anything else would read no tag at all.
TEST(TagSettingsValues, PartOfSpeechColumnsMustBeWholeNumbersFromOne)
{
    const QString vrtProblem = QStringLiteral(
        "Incorrect value of \"Part of speech column in vertical files (.vrt):\", it should be positive number.");
    const QString conlluProblem = QStringLiteral(
        "Incorrect value of \"Part of speech column in CoNLL-U files (.conllu):\", it should be positive number.");
    // The vertical-file column is checked first, so "0" with "0" reports only that one. A leading
    // space, as in " 3", is refused and not trimmed.
    const struct {
        const char *vrt, *conllu;
        QString problem;
    } rows[] = {
        {"2", "4", {}}, {"1", "12", {}}, {"0", "4", vrtProblem}, {"-3", "4", vrtProblem}, {"", "4", vrtProblem},
        {"two", "4", vrtProblem}, {" 3", "4", vrtProblem}, {"3", "0", conlluProblem}, {"0", "0", vrtProblem},
    };
    for (const auto &row : rows) {
        TAppSettings settings = posSettings(false, true);
        TPartOfSpeechValues values = PartOfSpeechValuesFrom(settings);
        EXPECT_EQ(values.VrtPOSColumn, QStringLiteral("2"));
        EXPECT_EQ(values.ConlluPOSColumn, QStringLiteral("4"));
        values.VrtPOSColumn = QLatin1String(row.vrt);
        values.ConlluPOSColumn = QLatin1String(row.conllu);
        EXPECT_EQ(PartOfSpeechProblem(values), row.problem) << row.vrt << " " << row.conllu;
        // Stored anyway, a column that would be refused keeps the stored one.
        bool reparce = false;
        StorePartOfSpeech(values, settings, reparce);
        // Each column is judged on its own when stored. For "3" and "0", the first becomes 3 while
        // the second stays at the default 4; for "0" and "0", both defaults, 2 and 4, remain.
        EXPECT_EQ(settings.psVrtPOSColumn, row.problem != vrtProblem ? QString(row.vrt).toInt() : 2) << row.vrt;
        EXPECT_EQ(settings.psConlluPOSColumn, row.problem.isEmpty() ? QString(row.conllu).toInt() : 4) << row.conllu;
    }
}

} // namespace

// Each was stored, and the indexer then found no tags or no words where it should.
TEST(TagSettingsValues, OkRefusesWhatMakesTheIndexerFindNothing)
{
    EXPECT_EQ(NormalTagsProblem(QString()), QStringLiteral("Incorrect value of \"Tag Start\", it should not be empty."));
    EXPECT_EQ(NormalTagsProblem(QStringLiteral("<<")), QString());

    const QString noLayout = QStringLiteral(
        "Incorrect value of \"General Settings\", it should be \"Embedded in Word\" or \"Outside Word\".");
    const QString notOneCharacter =
        QStringLiteral("Incorrect value of \"Delimiter Character\", it should be one character.");
    // The delimiter counts only while embedded is on. Its length is measured in characters, not in
    // code units: the four-byte UTF-8 sequence becomes two UTF-16 units in a QString and still
    // passes as one, and so does a space.
    const struct {
        bool embedded;
        const char *delimiter;
        bool outside;
        QString problem;
    } rows[] = {
        {false, "/", false, noLayout},        {true, "", false, notOneCharacter}, {true, "/_", false, notOneCharacter},
        {true, "/", false, {}},               {true, " ", false, {}},             {true, "\xF0\x9D\x84\x9E", false, {}},
        {false, "", true, {}},                {false, "//", true, {}},            // a disabled field is not looked at
    };
    for (const auto &row : rows) {
        // The columns keep the text a new object gives them, so the accepted rows also need that
        // text to pass the column check.
        TPartOfSpeechValues values;
        values.Embedded = row.embedded;
        values.Delimiter = QString::fromUtf8(row.delimiter);
        values.Outside = row.outside;
        EXPECT_EQ(PartOfSpeechProblem(values), row.problem) << row.embedded << " '" << row.delimiter << "'";
    }
}
