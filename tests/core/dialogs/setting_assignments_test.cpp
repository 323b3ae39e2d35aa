/*
 * Exercises assigning settings by name and text, where a value has to pass the same rules as in
 * the dialogs. A refusal arrives as a ConversionError carrying the message, and the tests then
 * compare the settings with fresh defaults. The later tests cover settings that depend on each
 * other: a position list with its distribution type, and the two places of a part-of-speech tag.
 */
#include "core/dialogs/setting_assignments.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

TAppSettings defaults()
{
    TAppSettings settings;
    settings.SetDefaults();
    return settings;
}

// Turns the outcome of one assignment into text: the message of the ConversionError, or an empty
// string if the value was accepted. Any other exception type passes through and fails the test.
// The settings come by reference so that the caller can look at them after the refusal.
QString refusal(TAppSettings &settings, const char *name, const char *value)
{
    try {
        AssignSetting(settings, QLatin1String(name), QLatin1String(value));
    } catch (const ConversionError &error) {
        return error.message();
    }
    return QString();
}

} // namespace

// What the dialogs refuse is refused with their own message, and nothing changes.
TEST(SettingAssignments, ValuesTheDialogsRefuseAreRefusedWithTheirMessage)
{
    // The xmlOwnTagSentence row relies on xmlOwnTagWord being 1 in the defaults, since the message
    // is about that pair and not about the value 0 itself.
    const struct {
        const char *name;
        const char *value;
        const char *message;
    } cases[] = {
        {"sdAtMinWords", "-1", "Incorrect value of \"Minimal number of words\", it should be positive number."},
        {"ExclParaLessThan", "-3",
         "Incorrect value of \"Exclude paragraphs less than sentences:\", it should be positive number."},
        {"SentPercentBins", "0",
         "Incorrect value of \"Number of bins for sentences\", it should be positive number not greater than 100."},
        {"TextPercentBins", "101",
         "Incorrect value of \"Number of bins for texts\", it should be positive number not greater than 100."},
        {"xmlOwnTagSentence", "0",
         "xmlOwnTagWord=1 needs xmlOwnTagSentence=1: words wrapped in elements are in sentences wrapped in elements"},
        {"nosuch", "1", "unknown setting \"nosuch\""},
        {"swSyntax", "4", "swSyntax takes 1, 2 or 3, not \"4\""},
        {"psConlluPOSColumn", "0",
         "Incorrect value of \"Part of speech column in CoNLL-U files (.conllu):\", it should be positive number."},
    };
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        EXPECT_EQ(refusal(settings, c.name, c.value), QLatin1String(c.message)) << c.name << "=" << c.value;
        // A second default set is the reference, so the check needs no literal default values and
        // survives a change of them.
        TAppSettings untouched = defaults();
        EXPECT_EQ(settings.sdAtMinWords, untouched.sdAtMinWords);
        EXPECT_EQ(settings.SentPercentBins, untouched.SentPercentBins);
        EXPECT_EQ(settings.xmlOwnTagSentence, untouched.xmlOwnTagSentence);
        EXPECT_EQ(settings.psConlluPOSColumn, untouched.psConlluPOSColumn);
    }
}

// A position list is checked once its distribution uses positions, whichever is set last.
TEST(SettingAssignments, PositionsAreCheckedWhileTheirDistributionUsesThem)
{
    TAppSettings settings = defaults();
    AssignSetting(settings, QStringLiteral("ParaPositions"), QStringLiteral("first"));   // type 1: not looked at
    EXPECT_EQ(refusal(settings, "ParaType", "2"),
              QStringLiteral("Incorrect value of \"Positions for paragraphs\", it should be set of positive numbers or "
                             "numbers with # at end, divided with spaces. Word \"Other\" also can be included into set. "
                             "Example: \"1 2 3 1# 2# Other\"."));
    // The list has to be valid before the type is set: with "first" still stored, ParaType 2 would
    // be refused again.
    AssignSetting(settings, QStringLiteral("ParaPositions"), QStringLiteral("1 2 Other #"));
    AssignSetting(settings, QStringLiteral("ParaType"), QStringLiteral("2"));
    EXPECT_EQ(settings.ParaType, 2);
    EXPECT_EQ(settings.ParaPositions, QStringLiteral("1 2 Other #"));
}

// As the part-of-speech dialog's check boxes: one place of the tag at a time.
TEST(SettingAssignments, EmbeddedAndOutsideTagsExcludeEachOther)
{
    TAppSettings settings = defaults();
    // The steps below start from the outside place being on, so the test stops here if the
    // defaults say otherwise.
    ASSERT_TRUE(settings.psOutsideOfWord);
    AssignSetting(settings, QStringLiteral("psEmbeddedInWord"), QStringLiteral("1"));
    EXPECT_TRUE(settings.psEmbeddedInWord);
    EXPECT_FALSE(settings.psOutsideOfWord);
    AssignSetting(settings, QStringLiteral("psOutsideOfWord"), QStringLiteral("true"));
    EXPECT_FALSE(settings.psEmbeddedInWord);
    EXPECT_TRUE(settings.psOutsideOfWord);
    // Switching one place off does not switch the other on, so having neither is a reachable
    // state.
    AssignSetting(settings, QStringLiteral("psOutsideOfWord"), QStringLiteral("0"));
    EXPECT_FALSE(settings.psEmbeddedInWord);
    EXPECT_FALSE(settings.psOutsideOfWord);
}

TEST(SettingAssignments, SentenceExceptionsAreKeptInTheDialogsOrder)
{
    TAppSettings settings = defaults();
    // The order ignores case first and puts the capital first between equal words. A plain
    // code-point sort would give Dr, Mr, etc, mr instead.
    AssignSetting(settings, QStringLiteral("SentencesExceptions"), QStringLiteral("etc,Dr,mr,Mr"));
    EXPECT_EQ(settings.tsSentencesExceptions, (QStringList{"Dr", "etc", "Mr", "mr"}));
}
