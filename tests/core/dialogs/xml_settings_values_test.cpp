/*
 * Checks how the XML settings are turned into dialog values, stored again, and which fields can be
 * used. XmlSettingsValuesFrom and StoreXmlSettings are mostly run one after the other, because
 * some choices have no setting of their own: the wrapping is kept as two flags, and a word stored
 * as tag text is known by its empty attribute name. XmlSettingsEnablingFor works from the values
 * alone. A disabled field is still stored.
 */
#include "core/dialogs/xml_settings_values.h"

#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// A fresh object for each call, so the rows of a table do not see each other's changes.
TAppSettings defaults()
{
    TAppSettings settings;
    settings.SetDefaults();
    return settings;
}

// Three choices are kept in two flags, so one of the four pairs is not produced by storing: word
// alone is shown as xwWord and comes back as both flags true. The other three pairs return
// unchanged.
TEST(XmlSettingsValues, WrappingIsShownByTheFirstTrueFlagAndStoredAsAPair)
{
    const struct {
        bool ownWord, ownSentence;
        TXmlWrapping shown;
        bool storedWord, storedSentence;
    } rows[] = {
        {true, true, xwWord, true, true},
        {true, false, xwWord, true, true},
        {false, true, xwSentence, false, true},
        {false, false, xwParagraph, false, false},
    };
    for (const auto &row : rows) {
        TAppSettings settings = defaults();
        settings.xmlOwnTagWord = row.ownWord;
        settings.xmlOwnTagSentence = row.ownSentence;
        const TXmlSettingsValues values = XmlSettingsValuesFrom(settings);
        EXPECT_EQ(values.Wrapping, row.shown) << row.ownWord << row.ownSentence;
        bool reparce = false;
        // The values are stored just as they were read, so any difference in the flags comes from
        // the conversion.
        StoreXmlSettings(values, settings, reparce);
        EXPECT_TRUE(reparce);
        EXPECT_EQ(settings.xmlOwnTagWord, row.storedWord) << row.ownWord << row.ownSentence;
        EXPECT_EQ(settings.xmlOwnTagSentence, row.storedSentence) << row.ownWord << row.ownSentence;
    }
}

// The setting is a single QChar: an empty field falls back to the underscore, and of a longer text
// the first character is kept, so "ab" gives a.
TEST(XmlSettingsValues, DelimiterFieldStoresOneCharacter)
{
    const struct {
        const char *typed;
        QChar stored;
    } rows[] = {{"", u'_'}, {"ab", u'a'}, {"|", u'|'}};
    for (const auto &row : rows) {
        TAppSettings settings = defaults();
        TXmlSettingsValues values = XmlSettingsValuesFrom(settings);
        values.PosDelimiter = QString::fromUtf8(row.typed);
        bool reparce = false;
        StoreXmlSettings(values, settings, reparce);
        EXPECT_EQ(settings.xmlPOSDelimiter, row.stored) << '"' << row.typed << '"';
    }
}

// Switching to tag text gives up the attribute name: it is not remembered for a later switch back.
TEST(XmlSettingsValues, WordAsTagTextStoresNoAttributeName)
{
    TAppSettings settings = defaults();
    TXmlSettingsValues values = XmlSettingsValuesFrom(settings);
    EXPECT_TRUE(values.WordIsAttribute);
    EXPECT_EQ(values.WordAttrName, QStringLiteral("word"));
    // WordAttrName still holds "word" here; it is this switch that makes the stored name empty.
    values.WordIsAttribute = false;
    bool reparce = false;
    StoreXmlSettings(values, settings, reparce);
    EXPECT_EQ(settings.xmlWordTagWordAttribName, QString());
    // With an empty name stored, reading gives the switch off and no name to show.
    const TXmlSettingsValues shownAgain = XmlSettingsValuesFrom(settings);
    EXPECT_FALSE(shownAgain.WordIsAttribute);
    EXPECT_EQ(shownAgain.WordAttrName, QString());
}

// Fills a set of values by hand, stores it over the defaults and compares what is read back, so a
// field left out on either way shows as a difference.
TEST(XmlSettingsValues, EveryFieldRoundTripsAndDisabledFieldsAreStored)
{
    TXmlSettingsValues values;
    values.Wrapping = xwSentence;
    values.WordDelims = QStringLiteral(" ;");
    values.PosInside = false;
    values.PosDelimiter = QStringLiteral("|");   // disabled, still stored
    values.PosBefore = true;
    values.PosStart = QStringLiteral("[[");
    values.PosStop = QStringLiteral("]]");
    // Must be on for the name below to be stored; with it off an empty name would come back.
    values.WordIsAttribute = true;
    values.WordAttrName = QStringLiteral("form");
    values.PosAttrName = QStringLiteral("tag");
    // With this type the section attribute name is not usable in the dialog, which makes the next
    // value a test of a disabled field.
    values.SectionNameType = xsndtDetAttrName;
    values.SectionAttrName = QStringLiteral("title");   // disabled, still stored
    values.Section = {QStringLiteral("div"), QStringLiteral("type"), QStringLiteral("chap*")};
    // The groups leave different parts empty, so an empty attribute name or value has to survive
    // beside a filled one.
    values.Paragraph = {QStringLiteral("p"), QString(), QString()};
    values.Sentence = {QStringLiteral("s"), QStringLiteral("n"), QString()};
    values.Word = {QStringLiteral("w"), QString(), QStringLiteral("?")};
    TAppSettings settings = defaults();
    bool reparce = false;
    StoreXmlSettings(values, settings, reparce);
    const TXmlSettingsValues shown = XmlSettingsValuesFrom(settings);
    EXPECT_EQ(shown.Wrapping, values.Wrapping);
    EXPECT_EQ(shown.WordDelims, values.WordDelims);
    EXPECT_EQ(shown.PosInside, values.PosInside);
    EXPECT_EQ(shown.PosDelimiter, values.PosDelimiter);
    EXPECT_EQ(shown.PosBefore, values.PosBefore);
    EXPECT_EQ(shown.PosStart, values.PosStart);
    EXPECT_EQ(shown.PosStop, values.PosStop);
    EXPECT_EQ(shown.WordAttrName, values.WordAttrName);
    EXPECT_EQ(shown.PosAttrName, values.PosAttrName);
    EXPECT_EQ(shown.SectionNameType, values.SectionNameType);
    EXPECT_EQ(shown.SectionAttrName, values.SectionAttrName);
    // Pointers let the four groups go through the same comparisons without being copied. Naming
    // std::pair for the first one gives the type that the braces after it are converted to.
    for (const auto &[got, want] : {std::pair{&shown.Section, &values.Section}, {&shown.Paragraph, &values.Paragraph},
                                    {&shown.Sentence, &values.Sentence}, {&shown.Word, &values.Word}}) {
        EXPECT_EQ(got->NodeName, want->NodeName);
        EXPECT_EQ(got->AttrName, want->AttrName);
        EXPECT_EQ(got->AttrValue, want->AttrValue);
    }
}

// Three independent rules: PosInside chooses between the delimiter and the outside fields, the
// section name is open only for xsndtCusAttrName, and the word name follows WordIsAttribute.
TEST(XmlSettingsValues, FieldsAreUsableOnlyWithTheirRadio)
{
    const struct {
        bool posInside;
        int sectionNameType;
        bool wordIsAttribute;
        // The braces in the rows give PosDelimiter, PosOutsideFields, SectionAttrName and
        // WordAttrName, in that order. The last row has -1 as its type, which must leave the
        // section name disabled.
        TXmlSettingsEnabling expected;
    } rows[] = {
        {true, xsndtNoDetection, false, {true, false, false, false}},
        {false, xsndtCusAttrName, true, {false, true, true, true}},
        {true, xsndtDetAttrName, true, {true, false, false, true}},
        {false, -1, false, {false, true, false, false}},
    };
    for (const auto &row : rows) {
        TXmlSettingsValues values;
        values.PosInside = row.posInside;
        values.SectionNameType = row.sectionNameType;
        values.WordIsAttribute = row.wordIsAttribute;
        const TXmlSettingsEnabling got = XmlSettingsEnablingFor(values);
        // Names the row by its three inputs, since the comparisons below print only the flags.
        SCOPED_TRACE(testing::Message() << row.posInside << ' ' << row.sectionNameType << ' ' << row.wordIsAttribute);
        EXPECT_EQ(got.PosDelimiter, row.expected.PosDelimiter);
        EXPECT_EQ(got.PosOutsideFields, row.expected.PosOutsideFields);
        EXPECT_EQ(got.SectionAttrName, row.expected.SectionAttrName);
        EXPECT_EQ(got.WordAttrName, row.expected.WordAttrName);
    }
}

} // namespace
