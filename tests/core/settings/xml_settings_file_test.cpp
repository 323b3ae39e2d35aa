/*
 * Checks saving and loading the XML text settings as a file of their own. A settings object is
 * filled, saved and loaded into another one, and the two are compared through a single text made
 * from their XML fields. Loading must leave other settings alone, and a load that fails must
 * change none of the XML ones. The tests use their own settings objects and a temporary folder,
 * not the shared application settings.
 */
#include "core/settings/xml_settings_file.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The XML settings of the settings object as one comparable text.
QString xmlSettingsOf(const TAppSettings &s)
{
    // The delimiter comes first and is a single character, so it is the character at index 0 of
    // the result; the test with another root relies on this. A new XML setting has to be added
    // here, or the comparisons will not notice it.
    QStringList fields{QString(s.xmlPOSDelimiter), s.xmlPOSStartTAG, s.xmlPOSStopTag, s.xmlWordDelims,
                       QString::number(s.xmlPOSBeforeWord), QString::number(s.xmlPOSInsideWord),
                       QString::number(s.xmlOwnTagSentence), QString::number(s.xmlOwnTagWord),
                       s.xmlWordTagWordAttribName, s.xmlWordTagPOSAttribName,
                       QString::number(s.xmlSectionNameDetectionType), s.xmlSectionDetectionAttrName};
    for (const TXMLNodeTemplate *t : {&s.xmlSectionTempl, &s.xmlParagraphTempl, &s.xmlSentenceTempl, &s.xmlWordTempl})
        fields << t->NodeName + "|" + t->AttrName + "|" + t->AttrValue;
    return fields.join(QLatin1Char('\n'));
}

// Problems come back as text, empty if the file cannot be opened, so that the caller's comparison
// fails and shows them.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xFF\xFE"))
        return QStringLiteral("no UTF-16 byte-order mark");
    // Skips the 2 bytes of the mark and counts in 16-bit units, so 10 bytes give (10 - 2) / 2 = 4.
    // The units are taken in the machine's own byte order, which must be little-endian to fit the
    // file.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

class XmlSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { settings.SetDefaults(); }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Writes one top-level element with one child holding Value, and returns the path so that the
    // call can stand directly in an argument list.
    QString writeDocument(const char *name, const QString &top, const QString &child, const QString &value)
    {
        XmlDocument document;
        document.appendTop(top).appendChild(child).setAttribute(QStringLiteral("Value"), value);
        document.save(path(name));
        return path(name);
    }

    QTemporaryDir dir;
    TAppSettings settings;
};

TEST_F(XmlSettingsFileTest, DefaultsAreWrittenAsTheXmlSettingsGroupAlone)
{
    saveXmlSettingsFile(settings, path("a.xxs"));
    // Plain settings use one Value attribute and templates use three. Empty values are written
    // too, Booleans appear as 0 or 1, and the quotation mark among the word delimiters becomes
    // &quot; while the apostrophe stays.
    EXPECT_EQ(fileText(path("a.xxs")),
              "\r\n\t<XMLTextSettings>"
              "\r\n\t<xmlPOSDelimiter Value=\"_\"/>"
              "\r\n\t<xmlPOSStartTAG Value=\"!w \"/>"
              "\r\n\t<xmlPOSStopTag Value=\"w!\"/>"
              "\r\n\t<xmlWordDelims Value=\",. ;/\\:'&quot;`~-_=+()[]{}\"/>"
              "\r\n\t<xmlWordTagWordAttribName Value=\"word\"/>"
              "\r\n\t<xmlWordTagPOSAttribName Value=\"pos\"/>"
              "\r\n\t<xmlPOSBeforeWord Value=\"0\"/>"
              "\r\n\t<xmlPOSInsideWord Value=\"1\"/>"
              "\r\n\t<xmlOwnTagSentence Value=\"1\"/>"
              "\r\n\t<xmlOwnTagWord Value=\"1\"/>"
              "\r\n\t<xmlSectionNameDetectionType Value=\"1\"/>"
              "\r\n\t<xmlSectionDetectionAttrName Value=\"\"/>"
              "\r\n\t<xmlSectionTempl VNodeName=\"Section\" VAttrName=\"\" VAttrValue=\"\"/>"
              "\r\n\t<xmlParagraphTempl VNodeName=\"Paragraph\" VAttrName=\"\" VAttrValue=\"\"/>"
              "\r\n\t<xmlSentenceTempl VNodeName=\"Sentence\" VAttrName=\"\" VAttrValue=\"\"/>"
              "\r\n\t<xmlWordTempl VNodeName=\"word\" VAttrName=\"\" VAttrValue=\"\"/>"
              "\r\n</XMLTextSettings>");
}

TEST_F(XmlSettingsFileTest, DefaultsSurviveARoundTrip)
{
    const QString defaults = xmlSettingsOf(settings);
    saveXmlSettingsFile(settings, path("a.xxs"));
    // Starting from an object without defaults, a setting missing from the file cannot pass by
    // already having the right value.
    TAppSettings loaded;   // every field empty, false or 0
    loadXmlSettingsFile(loaded, path("a.xxs"));
    EXPECT_EQ(xmlSettingsOf(loaded), defaults);
}

TEST_F(XmlSettingsFileTest, OtherValuesSurviveARoundTripAndNothingElseChanges)
{
    settings.xmlPOSDelimiter = QLatin1Char('|');
    // These characters would break the markup if they were written unescaped.
    settings.xmlPOSStartTAG = QStringLiteral("<w \"a&b'");
    settings.xmlOwnTagWord = false;
    settings.xmlSectionNameDetectionType = xsndtCusAttrName;
    settings.xmlSectionDetectionAttrName = QStringLiteral("n\u00E4me");
    settings.xmlWordTempl = {QStringLiteral("w*"), QStringLiteral("type"), QStringLiteral("%word")};
    saveXmlSettingsFile(settings, path("a.xxs"));

    TAppSettings loaded;
    loaded.SetDefaults();
    // This is not an XML setting, so it must still hold this value after the load.
    loaded.WrdDelims = QStringLiteral("kept");
    loadXmlSettingsFile(loaded, path("a.xxs"));
    EXPECT_EQ(xmlSettingsOf(loaded), xmlSettingsOf(settings));
    EXPECT_EQ(loaded.WrdDelims, QStringLiteral("kept"));
}

TEST_F(XmlSettingsFileTest, FileWithAnotherRootLoadsAsReadingDefaults)
{
    loadXmlSettingsFile(settings, writeDocument("other.xxs", QStringLiteral("Settings"),
                                                QStringLiteral("xmlPOSStartTAG"), QStringLiteral("zz")));
    // The file has no XMLTextSettings element, so the value zz is not picked up and the fields go
    // to empty, false or 0, not back to the values of SetDefaults: the start tag "!w " becomes "".
    // The delimiter alone falls back to "_", which is put in at index 0.
    EXPECT_EQ(xmlSettingsOf(settings), xmlSettingsOf(TAppSettings()).replace(0, 1, QStringLiteral("_")));
    EXPECT_EQ(settings.xmlPOSDelimiter, QLatin1Char('_'));
    EXPECT_EQ(settings.tsSentencesDelimiters, QStringLiteral(".?!"));   // not an XML setting
}

TEST_F(XmlSettingsFileTest, FailedLoadLeavesTheSettingsAsTheyWere)
{
    const QString before = xmlSettingsOf(settings);
    QFile broken(path("broken.xxs"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The start tag value is complete but its parent is not closed, so a loader that stored values
    // while still parsing would leave x behind.
    broken.write("<XMLTextSettings><xmlPOSStartTAG Value=\"x\"/>");
    broken.close();
    const struct {
        const char *name;
        QString file;
    } rows[] = {
        {"missing file", path("none.xxs")},
        {"cut-off document", path("broken.xxs")},
        {"value of the wrong type", writeDocument("bad.xxs", QStringLiteral("XMLTextSettings"),
                                                  QStringLiteral("xmlPOSBeforeWord"), QStringLiteral("maybe"))},
    };
    for (const auto &row : rows) {
        // The rows fail in different ways, on opening, parsing and converting, and EXPECT_THROW
        // also accepts types derived from Error.
        EXPECT_THROW(loadXmlSettingsFile(settings, row.file), Error) << row.name;
        EXPECT_EQ(xmlSettingsOf(settings), before) << row.name;
    }
}

} // namespace
