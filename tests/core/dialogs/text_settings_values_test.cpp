/*
 * Covers the values behind the text settings dialog: how stored settings are spread over its
 * fields, and how the fields are written back. Sections are the delicate part, because one stored
 * pair of start and stop texts serves three detection types, each with its own fields. Sentence
 * recognition travels as a separate object that is handed to the store together with the values.
 */
#include "core/dialogs/text_settings_values.h"

#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The start and stop texts are the same for every type, so a test can tell by the field in which
// START turns up which page received it.
TAppSettings sectionSettings(int type)
{
    TAppSettings settings;
    settings.SetDefaults();
    settings.tsSectionsType = type;
    settings.tsSectionsStart = QStringLiteral("START");
    settings.tsSectionsStop = QStringLiteral("STOP");
    return settings;
}

TEST(TextSettingsValues, SectionTextsShowOnThePageOfTheirTypeOnly)
{
    // An unknown type such as 7 is kept as it is, but none of the fields shows the stored texts.
    const struct {
        int type;
        const char *startTag, *stopTag, *pattern, *regExp;
    } rows[] = {
        {stMarkers, "START", "STOP", "", ""},
        {stPattern, "", "", "START", ""},
        {stRegExp, "", "", "", "START"},
        {7, "", "", "", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        const TTextSettingsValues values = TextSettingsValuesFrom(sectionSettings(row.type));
        EXPECT_EQ(values.SectionsType, row.type);
        EXPECT_EQ(values.HStartTag, QLatin1String(row.startTag));
        EXPECT_EQ(values.HStopTag, QLatin1String(row.stopTag));
        EXPECT_EQ(values.HPattern, QLatin1String(row.pattern));
        EXPECT_EQ(values.HStartRegExp, QLatin1String(row.regExp));
    }
}

TEST(TextSettingsValues, SectionTextsAreStoredFromThePageOfTheChosenType)
{
    // The type is changed after loading and no field is edited. From pattern to markers, START
    // sits in the pattern field, so both marker fields are empty and both stored texts are lost.
    // From markers to pattern, the empty pattern replaces the start, while STOP stays because a
    // pattern has no stop text to write.
    const struct {
        const char *name;
        int shownType, chosenType;
        const char *start, *stop;
    } rows[] = {
        {"pattern switched to markers stores two empty markers", stPattern, stMarkers, "", ""},
        {"regular expression unchanged keeps the stop marker", stRegExp, stRegExp, "START", "STOP"},
        {"markers unchanged", stMarkers, stMarkers, "START", "STOP"},
        {"markers switched to a pattern takes the empty pattern field", stMarkers, stPattern, "", "STOP"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TAppSettings settings = sectionSettings(row.shownType);
        TTextSettingsValues values = TextSettingsValuesFrom(settings);
        values.SectionsType = row.chosenType;
        bool reparce = false;
        // Passing back what From reads out of the same settings leaves the sentence options
        // unchanged, so only the sections vary here.
        StoreTextSettings(values, TSentenceRecognition::From(settings), settings, reparce);
        EXPECT_EQ(settings.tsSectionsType, row.chosenType);
        EXPECT_EQ(settings.tsSectionsStart, QLatin1String(row.start));
        EXPECT_EQ(settings.tsSectionsStop, QLatin1String(row.stop));
    }
}

TEST(TextSettingsValues, OkStoresEverythingAndAlwaysNeedsReindexing)
{
    TAppSettings settings;
    settings.SetDefaults();
    settings.tsParagraphsType = 3;
    settings.tsSentencesType = 1;
    TTextSettingsValues values = TextSettingsValuesFrom(settings);
    bool reparce = false;
    StoreTextSettings(values, TSentenceRecognition::From(settings), settings, reparce);
    // The flag goes up even though nothing was edited: the store does not compare old and new
    // values.
    EXPECT_TRUE(reparce) << "OK without changes";

    values.HeadStart = QStringLiteral("<h>");
    values.HeadStop = QStringLiteral("</h>");
    values.BodyStart = QStringLiteral("<b>");
    values.BodyStop = QStringLiteral("</b>");
    // Markers are stored whatever the detection type.
    values.PStartTag = QStringLiteral("<p>");
    values.PStopTag = QStringLiteral("</p>");
    values.SStartTag = QStringLiteral("<s>");
    values.SStopTag = QStringLiteral("</s>");
    values.ParagraphsType = 1;
    // The final true ends up in tsSentencesCapital, and the two false values in the abbreviation
    // and quote options.
    TSentenceRecognition sentences{QStringLiteral(".;"), false, false, {QStringLiteral("Ab"), QStringLiteral("Mr")}, true};
    StoreTextSettings(values, sentences, settings, reparce);
    EXPECT_EQ(settings.tsHeaderStartTag, QStringLiteral("<h>"));
    EXPECT_EQ(settings.tsHeaderStopTag, QStringLiteral("</h>"));
    EXPECT_EQ(settings.tsBodyStartTag, QStringLiteral("<b>"));
    EXPECT_EQ(settings.tsBodyStopTag, QStringLiteral("</b>"));
    EXPECT_EQ(settings.tsParagraphsType, 1);
    EXPECT_EQ(settings.tsParagraphsStart, QStringLiteral("<p>"));
    EXPECT_EQ(settings.tsParagraphsStop, QStringLiteral("</p>"));
    // The sentence type is still 1 from the setup above, since only the paragraph type was changed
    // in the values.
    EXPECT_EQ(settings.tsSentencesType, 1);
    EXPECT_EQ(settings.tsSentencesStart, QStringLiteral("<s>"));
    EXPECT_EQ(settings.tsSentencesStop, QStringLiteral("</s>"));
    EXPECT_EQ(settings.tsSentencesDelimiters, QStringLiteral(".;"));
    EXPECT_FALSE(settings.tsSentencesAbbrevDetect);
    EXPECT_FALSE(settings.tsSentencesIncQuotes);
    EXPECT_TRUE(settings.tsSentencesCapital);
    EXPECT_EQ(settings.tsSentencesExceptions, QStringList({"Ab", "Mr"}));
    EXPECT_EQ(TextSettingsValuesFrom(settings).PStartTag, QStringLiteral("<p>"));
}

} // namespace

// Empty delimiters were stored, and automatic recognition then found no sentence end.
TEST(TextSettingsValues, SentenceOptionsRefuseEmptyDelimiters)
{
    // As with the other Problem functions, an empty result means the value is acceptable; a single
    // delimiter is enough.
    EXPECT_EQ(SentenceDelimitersProblem(QString()),
              QStringLiteral("Incorrect value of \"Sentence Delimiters\", it should not be empty."));
    EXPECT_EQ(SentenceDelimitersProblem(QStringLiteral(".")), QString());
}
