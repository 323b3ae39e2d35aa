#include "core/settings/settings_fields.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The names a value of the settings file stands under: an element with Value, an item
// of TagStartArray, or an attribute of a template element (the items of the two
// variable lists belong to the list's own name).
QStringList valueNamesOf(const XmlElement &settings)
{
    QStringList names;
    for (const auto &child : settings.children()) {
        const QString name = child->name();
        if (name == QLatin1String("SentencesExceptions") || name == QLatin1String("PatternHistory"))
            names.append(name);
        else if (name == QLatin1String("TagStartArray"))
            for (const auto &item : child->children())
                names.append(name + u'.' + item->name());
        else if (name.endsWith(QLatin1String("Templ")))
            for (const char *attribute : {"VNodeName", "VAttrName", "VAttrValue"})
                names.append(name + u'.' + QLatin1String(attribute));
        else
            names.append(name);
    }
    return names;
}

TAppSettings defaults()
{
    TAppSettings settings;
    settings.SetDefaults();
    return settings;
}

} // namespace

// A field the file holds but the table lacks could be neither listed nor set.
TEST(SettingsFields, NameEveryValueOfTheSettingsFileInItsOrder)
{
    XmlDocument document;
    defaults().ToXml(document);
    QStringList tableNames;
    for (const TSettingField &field : SettingFields())
        tableNames.append(field.name);
    EXPECT_EQ(tableNames, valueNamesOf(document.needTop(QStringLiteral("Settings"))));
}

// Each kind shows its value as it is set, and what one field shows sets no other.
TEST(SettingsFields, ValuesGoInAndComeOutByKind)
{
    const struct {
        const char *name;
        const char *value;
        const char *shown;
    } cases[] = {
        {"TagStart", "[[", "[["},
        {"psBeforeWord", "true", "1"},
        {"psBeforeWord", "0", "0"},
        {"soWords", "FALSE", "0"},
        {"sdAtMaxWords", "7", "7"},
        {"tsParagraphsType", "2", "2"},
        {"xmlSectionNameDetectionType", "3", "3"},
        {"xmlPOSDelimiter", "/", "/"},
        {"SentencesExceptions", "Mr,Dr,etc", "Mr,Dr,etc"},
        {"PatternHistory", "", ""},
        {"TagStartArray.Item2", "<pos", "<pos"},
        {"xmlSectionTempl.VAttrName", "type", "type"},
        {"WrdDelims", " ,;", " ,;"},
    };
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        const TSettingField *field = FindSettingField(QLatin1String(c.name));
        ASSERT_NE(field, nullptr) << c.name;
        field->set(settings, QLatin1String(c.value));
        EXPECT_EQ(field->get(settings), QLatin1String(c.shown)) << c.name << "=" << c.value;
        for (const TSettingField &other : SettingFields()) {
            if (other.name != field->name) {
                EXPECT_EQ(other.get(settings), other.get(defaults())) << c.name << " changed " << other.name.toStdString();
            }
        }
    }
    TAppSettings settings = defaults();
    FindSettingField(QStringLiteral("SentencesExceptions"))->set(settings, QStringLiteral("Mr,Dr"));
    EXPECT_EQ(settings.tsSentencesExceptions, (QStringList{"Mr", "Dr"}));
    FindSettingField(QStringLiteral("xmlSectionTempl.VNodeName"))->set(settings, QStringLiteral("div"));
    EXPECT_EQ(settings.xmlSectionTempl.NodeName, QStringLiteral("div"));
}

TEST(SettingsFields, ValuesOfAnotherKindAreRefusedWithWhatTheFieldTakes)
{
    const struct {
        const char *name;
        const char *value;
        const char *message;
    } cases[] = {
        {"psBeforeWord", "yes", "psBeforeWord takes 0 or 1 (or true or false), not \"yes\""},
        {"sdAtMinWords", "two", "sdAtMinWords takes a whole number, not \"two\""},
        {"sdAtMinWords", "3000000000", "sdAtMinWords takes a whole number, not \"3000000000\""},
        {"tsParagraphsType", "4", "tsParagraphsType takes 0, 1, 2 or 3, not \"4\""},
        {"tsSentencesType", "x", "tsSentencesType takes 0 or 1, not \"x\""},
        {"SentType", "0", "SentType takes 1 or 2, not \"0\""},
        {"xmlSectionNameDetectionType", "-1", "xmlSectionNameDetectionType takes 0, 1, 2 or 3, not \"-1\""},
        {"xmlPOSDelimiter", "", "xmlPOSDelimiter takes one character, not \"\""},
        {"xmlPOSDelimiter", "//", "xmlPOSDelimiter takes one character, not \"//\""},
    };
    for (const auto &c : cases) {
        TAppSettings settings = defaults();
        const TSettingField *field = FindSettingField(QLatin1String(c.name));
        ASSERT_NE(field, nullptr) << c.name;
        const QString before = field->get(settings);
        try {
            field->set(settings, QLatin1String(c.value));
            ADD_FAILURE() << c.name << "=" << c.value << " was taken";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.message(), QLatin1String(c.message));
        }
        EXPECT_EQ(field->get(settings), before) << c.name;
    }
}

TEST(SettingsFields, DescriptionsExplainTheCodes)
{
    EXPECT_EQ(FindSettingField(QStringLiteral("tsParagraphsType"))->Description(),
              QStringLiteral("how paragraphs are found in plain text; 0 = start and stop markers, 1 = each new line, "
                             "2 = two new lines, 3 = an indented line"));
    EXPECT_EQ(FindSettingField(QStringLiteral("soCaseSensitive"))->Description(),
              QStringLiteral("the search is case sensitive; 0 = no, 1 = yes"));
    EXPECT_EQ(FindSettingField(QStringLiteral("nonsense")), nullptr);
    EXPECT_EQ(FindSettingField(QStringLiteral("tsparagraphstype")), nullptr);
}
