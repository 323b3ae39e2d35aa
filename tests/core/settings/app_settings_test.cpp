/*
 * Checks that settings survive the way to XML and back, and what reading makes of missing or
 * malformed elements. The row tables give the text of each element twice, as the defaults write it
 * and as changed settings do, and ExpectedSettingsFile joins one column of them into a whole file
 * without calling ToXml. Some tests compare those bytes with what is written, or read them and
 * write them again; others change a few elements first and then look at single fields. The
 * comparison is byte for byte, so tables and rows must keep the order in which ToXml writes.
 */
#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "core/settings/xml_file_bytes.h"

#include "support/qt_print.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace {

// One element of the settings file: its name and its attribute text, as the defaults
// write it and as a settings object with every field changed writes it. Values are
// given escaped, as they stand in the file.
struct Row {
    const char *name;
    const char *defaults;
    const char *changed;
    bool rawAttributes = false;   // the texts are whole attribute lists, not one Value
};

// The rows up to TagStartArray. A new setting needs its row at the very place where ToXml writes
// it, or both layout comparisons fail.
const Row HeadRows[] = {
    {"TagStart", "&lt;", "[["}, {"TagStop", "&gt;", "]]"}, {"psEmbeddedInWord", "0", "1"},
    {"psOutsideOfWord", "1", "0"}, {"psDelimeter", " ", "/"}, {"psTagStop", "&gt;", "/&gt;"},
    {"psBeforeWord", "0", "1"},
};

// A fixed array of four, unlike the lists further down: its unused items are written too, with an
// empty Value.
const Row TagStartRows[] = {{"Item0", "&lt;w", "&lt;t"}, {"Item1", "", "&lt;u"}, {"Item2", "", "[w"},
                            {"Item3", "", "{w"}};

// The tab in the changed WrdDelims stands as "&#9;", because an XML reader turns a plain tab in an
// attribute into a space. The value -2 for sdAtMinWords shows that a negative number is kept.
const Row BodyRows[] = {
    {"tsHeaderStartTag", "&lt;Header&gt;", "&lt;H&gt;"}, {"tsHeaderStopTag", "&lt;/Header&gt;", "&lt;/H&gt;"},
    {"tsBodyStartTag", "&lt;Body&gt;", "&lt;B&gt;"}, {"tsBodyStopTag", "&lt;/Body&gt;", "&lt;/B&gt;"},
    {"tsSectionsType", "1", "0"}, {"tsSectionsStart", "&lt;Sec&gt;", "&lt;S&gt;"},
    {"tsSectionsStop", "", "&lt;/S&gt;"}, {"tsParagraphsType", "3", "2"}, {"tsParagraphsStart", "", "&lt;p&gt;"},
    {"tsParagraphsStop", "", "&lt;/p&gt;"}, {"tsSentencesType", "1", "0"}, {"tsSentencesStart", "", "&lt;s&gt;"},
    {"tsSentencesStop", "", "&lt;/s&gt;"}, {"tsSentencesDelimiters", ".?!", ".;"},
    {"tsSentencesAbbrevDetect", "1", "0"}, {"tsSentencesIncQuotes", "1", "0"}, {"tsSentencesCapital", "0", "1"},
    {"maSaveWorkspaceOnExit", "0", "1"}, {"wcStar", "*", "+"}, {"wcQuestion", "?", "."}, {"wcPercent", "%", "~"},
    {"soWords", "1", "0"}, {"sdAmpersant", "&amp;", "#"}, {"sdAt", "@", "$"}, {"sdAtMinWords", "1", "-2"},
    {"sdAtMaxWords", "2", "7"}, {"soSkipTags", "1", "0"}, {"soForwardBinsPreffered", "1", "0"},
    {"SentType", "1", "2"}, {"SentPercentBins", "3", "4"}, {"SentPositions", "1 2 Other 1# #", "1 Other"},
    {"ParaType", "1", "2"}, {"ParaPercentBins", "3", "5"}, {"ParaPositions", "1 2 Other 1# #", "2 Other"},
    {"SectType", "1", "2"}, {"SectPercentBins", "3", "6"}, {"SectPositions", "1 2 Other 1# #", "3 Other"},
    {"TextType", "1", "2"}, {"TextPercentBins", "3", "10"}, {"TextPositions", "1 2 Other 1# #", "# Other"},
    {"ExclSentLessThan", "0", "3"}, {"ExclParaLessThan", "0", "2"}, {"swDistrOver", "1", "2"},
    {"WrdDelims", ",. ;/\\:'&quot;`~-_=+()[]{}", "&#9;,. "}, {"soCaseSensitive", "0", "1"},
    {"NoBndrsCross", "1", "0"},
};

// Escaped like the row values, because list() pastes the items in as they are: "R&amp;D" in the
// file is read as "R&D".
const char *const ChangedExceptions[] = {"Mr.", "R&amp;D"};
const char *const ChangedPatterns[] = {"the &amp; NN", "go@home"};

// The templates carry three attributes of their own in place of one Value, so their rows are
// marked raw. The number of rows is also compared with the number of children XMLSettingsToXML
// writes.
const Row XmlGroupRows[] = {
    {"xmlPOSDelimiter", "_", "|"}, {"xmlPOSStartTAG", "!w ", "[["}, {"xmlPOSStopTag", "w!", "]]"},
    {"xmlWordDelims", ",. ;/\\:'&quot;`~-_=+()[]{}", " ;"}, {"xmlWordTagWordAttribName", "word", "form"},
    {"xmlWordTagPOSAttribName", "pos", "tag"}, {"xmlPOSBeforeWord", "0", "1"}, {"xmlPOSInsideWord", "1", "0"},
    {"xmlOwnTagSentence", "1", "0"}, {"xmlOwnTagWord", "1", "0"}, {"xmlSectionNameDetectionType", "1", "3"},
    {"xmlSectionDetectionAttrName", "", "title"},
    {"xmlSectionTempl", R"(VNodeName="Section" VAttrName="" VAttrValue="")",
     R"(VNodeName="div" VAttrName="type" VAttrValue="chapter")", true},
    {"xmlParagraphTempl", R"(VNodeName="Paragraph" VAttrName="" VAttrValue="")",
     R"(VNodeName="p" VAttrName="" VAttrValue="")", true},
    {"xmlSentenceTempl", R"(VNodeName="Sentence" VAttrName="" VAttrValue="")",
     R"(VNodeName="s" VAttrName="n" VAttrValue="")", true},
    {"xmlWordTempl", R"(VNodeName="word" VAttrName="" VAttrValue="")",
     R"(VNodeName="w" VAttrName="lang" VAttrValue="en")", true},
};

// In the changed column srPara stays 1 while the other three sr flags turn 0, so taking it for one
// of its neighbours shows. The place of srSent, index 5, is checked by a test below.
const Row SearchGroupRows[] = {
    {"swSyntax", "3", "2"}, {"swArea", "1", "2"}, {"stWordPhrase", "", "go*"}, {"stRegEx", "", "a|b"},
    {"stWordTag", "", "the&amp;DT"}, {"srSent", "1", "0"}, {"srPara", "1", "1"}, {"srSect", "1", "0"},
    {"srText", "1", "0"}, {"SeparateBinSetsForEachText", "0", "1"}, {"SeparateBinSetsForEachSection", "0", "1"},
};

// The part-of-speech columns of token-per-line files.
const Row TokenColumnRows[] = {{"psVrtPOSColumn", "2", "3"}, {"psConlluPOSColumn", "4", "5"}};

// The index cache's switch and limit.
const Row IndexCacheRows[] = {{"maUseIndexCache", "1", "0"}, {"maIndexCacheLimitMB", "0", "512"}};

enum class Column { Defaults, Changed };

// The settings file, built line by line from the layout rules.
class ExpectedSettingsFile {
public:
    explicit ExpectedSettingsFile(Column column) : FColumn(column)
    {
        line(1, "<Settings>");
        rows(1, HeadRows);
        // The opening tag is indented as deep as its items, by two tabs, and the closing tag by
        // one. The lists follow the same pattern, and the byte comparison depends on it.
        line(2, "<TagStartArray>");
        rows(2, TagStartRows);
        line(1, "</TagStartArray>");
        rows(1, BodyRows);
        list("SentencesExceptions", ChangedExceptions);
        list("PatternHistory", ChangedPatterns);
        rows(1, XmlGroupRows);
        rows(1, SearchGroupRows);
        rows(1, TokenColumnRows);
        rows(1, IndexCacheRows);
        line(0, "</Settings>");
    }

    QByteArray bytes() const { return utf16FileBytes(FText); }

private:
    // The line break comes before the tag, so the text starts with one and nothing follows
    // "</Settings>".
    void line(int tabs, const QString &tag) { FText += "\r\n" + QString(tabs, '\t') + tag; }

    void rows(int tabs, std::span<const Row> rows)
    {
        for (const Row &row : rows) {
            const QString value = FColumn == Column::Defaults ? row.defaults : row.changed;
            // A plain row such as TagStart becomes <TagStart Value="&lt;"/>. A raw row already
            // holds its attribute names and quotes, so wrapping it would spoil it.
            line(tabs, QString("<%1 %2/>").arg(row.name, row.rawAttributes ? value : "Value=\"" + value + "\""));
        }
    }

    // The defaults' lists are empty.
    void list(const QString &name, std::span<const char *const> changedItems)
    {
        // A list without items is one self-closing element, not an opening and a closing tag.
        if (FColumn == Column::Defaults) {
            line(1, "<" + name + "/>");
            return;
        }
        line(2, "<" + name + ">");
        // Items are numbered from 0 in list order, so the second exception is written as <Item1
        // Value="R&amp;D"/>.
        for (size_t i = 0; i < changedItems.size(); ++i)
            line(2, QString("<Item%1 Value=\"%2\"/>").arg(i).arg(changedItems[i]));
        line(1, "</" + name + ">");
    }

    Column FColumn;
    QString FText;
};

// Serves as the comparison of two settings objects: equal bytes mean that every field ToXml writes
// is equal. A field that it does not write would go unnoticed.
QByteArray settingsBytes(const TAppSettings &settings)
{
    XmlDocument document;
    settings.ToXml(document);
    return document.toBytes();
}

// The tests here use settings objects of their own instead of appSettings(), so there is nothing
// to reset after them.
TAppSettings defaults()
{
    TAppSettings settings;
    settings.SetDefaults();
    return settings;
}

XmlDocument defaultsDocument()
{
    XmlDocument document;
    defaults().ToXml(document);
    return document;
}

} // namespace

TEST(AppSettingsXml, DefaultsAreWrittenInTheFileLayout)
{
    EXPECT_EQ(settingsBytes(defaults()), ExpectedSettingsFile(Column::Defaults).bytes());
}

TEST(AppSettingsXml, ReadingAndWritingAgainReproducesEveryField)
{
    for (const Column column : {Column::Defaults, Column::Changed}) {
        const QByteArray file = ExpectedSettingsFile(column).bytes();
        XmlDocument document = XmlDocument::fromBytes(file, "settings3.xml");
        // SetDefaults is left out here, so the values written below have to come from the file and
        // not from defaults set beforehand.
        TAppSettings read;
        read.FromXml(document);
        EXPECT_EQ(settingsBytes(read), file) << (column == Column::Defaults ? "defaults" : "changed");
    }
}

TEST(AppSettingsXml, SavedSettingsFileLoadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings3.xml");
    // This document is parsed from the expected bytes, not made by ToXml, so the test covers
    // saving and loading on disk apart from the writing of settings.
    XmlDocument saved = XmlDocument::fromBytes(ExpectedSettingsFile(Column::Changed).bytes(), "s.xml");
    saved.save(path);

    XmlDocument loaded = XmlDocument::load(path);
    TAppSettings settings;
    settings.FromXml(loaded);
    EXPECT_EQ(settingsBytes(settings), ExpectedSettingsFile(Column::Changed).bytes());
}

// The round trip alone would also pass if reading and writing both mixed up the same two fields.
// Here single fields are checked by name, among them a tab, a negative number, an escaped sign and
// a value of an enumeration.
TEST(AppSettingsXml, ReadsTheChangedValuesIntoTheirFields)
{
    XmlDocument document = XmlDocument::fromBytes(ExpectedSettingsFile(Column::Changed).bytes(), "s.xml");
    TAppSettings read;
    read.FromXml(document);
    EXPECT_EQ(read.psTagsStart[3], "{w");
    EXPECT_EQ(read.WrdDelims, "\t,. ");
    EXPECT_EQ(read.sdAtMinWords, -2);
    EXPECT_EQ(read.tsSentencesExceptions, QStringList({"Mr.", "R&D"}));
    EXPECT_EQ(read.xmlPOSDelimiter, QChar('|'));
    EXPECT_EQ(read.xmlSectionNameDetectionType, xsndtCusAttrName);
    EXPECT_EQ(read.xmlWordTempl.AttrValue, "en");
    EXPECT_FALSE(read.srSent);
    EXPECT_TRUE(read.srPara);
    EXPECT_EQ(read.psVrtPOSColumn, 3);
    EXPECT_EQ(read.psConlluPOSColumn, 5);
    EXPECT_FALSE(read.maUseIndexCache);
    EXPECT_EQ(read.maIndexCacheLimitMB, 512);
}

TEST(AppSettingsXml, ToXmlReplacesTheSettingsAndKeepsOtherTopLevelElements)
{
    XmlDocument document;
    document.appendTop("Corpus");
    // The old element holds a child that no setting has. ToXml must empty or replace it: a second
    // Settings element would make the count 3, and a merge would keep Obsolete.
    document.appendTop("Settings").appendChild("Obsolete");
    defaults().ToXml(document);
    ASSERT_EQ(document.root().childCount(), 2);
    EXPECT_EQ(document.root().child(0).name(), "Corpus");
    EXPECT_EQ(document.needTop("Settings").findChild("Obsolete"), nullptr);
    EXPECT_EQ(document.needTop("Settings").child(0).name(), "TagStart");
}

TEST(AppSettingsXml, MissingAndOddElementsReadByTheirRules)
{
    using Check = std::function<void(const TAppSettings &, const XmlElement &settings)>;
    auto setValue = [](const char *name, const char *value) {
        // The edit runs after setValue has returned, so it captures by value. Copying the pointers
        // is enough, as they point to string literals, which live as long as the program.
        return [=](XmlElement &settings) { settings.needChild(name).setAttribute("Value", value); };
    };
    auto remove = [](const char *name) {
        return [=](XmlElement &settings) { settings.removeChild(&settings.needChild(name)); };
    };
    // What a missing WrdDelims reads as. It is not the default of today: the signs "-", "_", "="
    // and "+" are absent.
    const QString oldDelimiters = ",. ;/\\:'\"`~()[]{}";
    const struct {
        const char *name;
        std::function<void(XmlElement &settings)> edit;
        Check check;
    } rows[] = {
        {"no WrdDelims", remove("WrdDelims"), [&](auto &s, auto &) { EXPECT_EQ(s.WrdDelims, oldDelimiters); }},
        {"no NoBndrsCross", remove("NoBndrsCross"), [](auto &s, auto &) { EXPECT_TRUE(s.NoBndrsCross); }},
        {"NoBndrsCross maybe", setValue("NoBndrsCross", "maybe"), [](auto &s, auto &) { EXPECT_TRUE(s.NoBndrsCross); }},
        {"NoBndrsCross True", setValue("NoBndrsCross", "True"), [](auto &s, auto &) { EXPECT_TRUE(s.NoBndrsCross); }},
        {"no soCaseSensitive", remove("soCaseSensitive"),
         [](auto &s, auto &settings) {
             EXPECT_FALSE(s.soCaseSensitive);
             // Reading changes the document: an element that was missing is there afterwards.
             // FromXml therefore needs a document it may write to.
             EXPECT_NE(settings.findChild("soCaseSensitive"), nullptr);
         }},
        {"soCaseSensitive maybe", setValue("soCaseSensitive", "maybe"),
         [](auto &s, auto &) { EXPECT_FALSE(s.soCaseSensitive); }},
        {"only srPara missing, srSent 0",
         [&](XmlElement &settings) {
             // The four sr flags count only as a group. With srPara gone, the valid 0 of srSent is
             // ignored as well and all four become true.
             setValue("srSent", "0")(settings);
             remove("srPara")(settings);
         },
         [](auto &s, auto &) { EXPECT_TRUE(s.srSent && s.srPara && s.srSect && s.srText); }},
        {"srText maybe",
         [&](XmlElement &settings) {
             // A value that is no Boolean has the same effect on the group as a missing element.
             setValue("srSent", "0")(settings);
             setValue("srText", "maybe")(settings);
         },
         [](auto &s, auto &) { EXPECT_TRUE(s.srSent && s.srPara && s.srSect && s.srText); }},
        {"all four sr present",
         [&](XmlElement &settings) {
             // With all four present and readable each one counts by itself, and "false" is read
             // like "0".
             setValue("srSent", "0")(settings);
             setValue("srSect", "false")(settings);
         },
         [](auto &s, auto &) {
             EXPECT_FALSE(s.srSent);
             EXPECT_TRUE(s.srPara);
             EXPECT_FALSE(s.srSect);
             EXPECT_TRUE(s.srText);
         }},
        {"no sdAtMaxWords", remove("sdAtMaxWords"),
         [](auto &s, auto &settings) {
             // A missing number reads as 0, not as the default 2, and its element is added.
             EXPECT_EQ(s.sdAtMaxWords, 0);
             EXPECT_NE(settings.findChild("sdAtMaxWords"), nullptr);
         }},
        {"no tsSentencesDelimiters", remove("tsSentencesDelimiters"),
         [](auto &s, auto &) { EXPECT_EQ(s.tsSentencesDelimiters, QString()); }},
        {"TagStartArray without Item2", [](XmlElement &settings) {
             XmlElement &array = settings.needChild("TagStartArray");
             array.needChild("Item2").setAttribute("Value", "x");
             array.removeChild(&array.needChild("Item2"));
         },
         [](auto &s, auto &settings) {
             // A missing array item reads as empty and is put back into the array.
             EXPECT_EQ(s.psTagsStart[2], QString());
             EXPECT_NE(settings.needChild("TagStartArray").findChild("Item2"), nullptr);
         }},
        {"xmlPOSDelimiter empty", setValue("xmlPOSDelimiter", ""),
         [](auto &s, auto &) { EXPECT_EQ(s.xmlPOSDelimiter, QChar('_')); }},
        {"xmlPOSDelimiter ab", setValue("xmlPOSDelimiter", "ab"),
         [](auto &s, auto &) { EXPECT_EQ(s.xmlPOSDelimiter, QChar('a')); }},
        {"no xmlPOSDelimiter", remove("xmlPOSDelimiter"),
         [](auto &s, auto &) { EXPECT_EQ(s.xmlPOSDelimiter, QChar('_')); }},
        // Older files have no columns; a column below 1 or no number would read no tag.
        {"no psVrtPOSColumn", remove("psVrtPOSColumn"), [](auto &s, auto &) { EXPECT_EQ(s.psVrtPOSColumn, 2); }},
        {"psVrtPOSColumn x", setValue("psVrtPOSColumn", "x"), [](auto &s, auto &) { EXPECT_EQ(s.psVrtPOSColumn, 2); }},
        {"psConlluPOSColumn 0", setValue("psConlluPOSColumn", "0"),
         [](auto &s, auto &) { EXPECT_EQ(s.psConlluPOSColumn, 4); }},
        {"psConlluPOSColumn 10", setValue("psConlluPOSColumn", "10"),
         [](auto &s, auto &) { EXPECT_EQ(s.psConlluPOSColumn, 10); }},
        // Older files keep indexes in the cache with the default limit; so does a value
        // that is no Boolean, or no limit.
        {"no maUseIndexCache", remove("maUseIndexCache"), [](auto &s, auto &) { EXPECT_TRUE(s.maUseIndexCache); }},
        {"maUseIndexCache maybe", setValue("maUseIndexCache", "maybe"),
         [](auto &s, auto &) { EXPECT_TRUE(s.maUseIndexCache); }},
        {"maUseIndexCache 0", setValue("maUseIndexCache", "0"), [](auto &s, auto &) { EXPECT_FALSE(s.maUseIndexCache); }},
        {"no maIndexCacheLimitMB", remove("maIndexCacheLimitMB"),
         [](auto &s, auto &) { EXPECT_EQ(s.maIndexCacheLimitMB, 0); }},
        {"maIndexCacheLimitMB -5", setValue("maIndexCacheLimitMB", "-5"),
         [](auto &s, auto &) { EXPECT_EQ(s.maIndexCacheLimitMB, 0); }},
        {"maIndexCacheLimitMB 700", setValue("maIndexCacheLimitMB", "700"),
         [](auto &s, auto &) { EXPECT_EQ(s.maIndexCacheLimitMB, 700); }},
        {"list items of any name",
         [](XmlElement &settings) {
             // The default list is empty, so these three are all it holds. Items are taken in
             // document order whatever their names, and Item7, which has no Value, gives an empty
             // string instead of being passed over.
             XmlElement &list = settings.needChild("SentencesExceptions");
             list.appendChild("Item0").setAttribute("Value", "a");
             list.appendChild("Other").setAttribute("Value", "b");
             list.appendChild("Item7");
         },
         [](auto &s, auto &) { EXPECT_EQ(s.tsSentencesExceptions, QStringList({"a", "b", ""})); }},
        {"empty Settings", [](XmlElement &settings) { settings.removeChildren(); },
         [&](auto &s, auto &) {
             // Reading does not fall back on SetDefaults: TagStart becomes empty and swSyntax 0,
             // although their defaults are "<" and 3. Just the fields with a rule of their own,
             // such as WrdDelims, NoBndrsCross and the sr flags, get another value.
             EXPECT_EQ(s.TagStart, QString());
             EXPECT_EQ(s.swSyntax, 0);
             EXPECT_EQ(s.WrdDelims, oldDelimiters);
             EXPECT_TRUE(s.NoBndrsCross);
             EXPECT_FALSE(s.soCaseSensitive);
             EXPECT_TRUE(s.srSent && s.srPara && s.srSect && s.srText);
             EXPECT_EQ(s.xmlPOSDelimiter, QChar('_'));
             EXPECT_EQ(s.xmlSectionNameDetectionType, xsndtNoDetection);
             EXPECT_EQ(s.psVrtPOSColumn, 2);
             EXPECT_EQ(s.psConlluPOSColumn, 4);
             EXPECT_TRUE(s.maUseIndexCache);
             EXPECT_EQ(s.maIndexCacheLimitMB, 0);
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row edits a fresh document, since both the edit and the reading change it.
        XmlDocument document = defaultsDocument();
        row.edit(document.needTop("Settings"));
        // The opposite of what the rules give, so that a rule not applied shows.
        TAppSettings settings = defaults();
        settings.soCaseSensitive = true;
        settings.NoBndrsCross = false;
        settings.srSent = settings.srPara = settings.srSect = settings.srText = false;
        settings.xmlPOSDelimiter = QChar('x');
        settings.psVrtPOSColumn = settings.psConlluPOSColumn = 7;
        settings.maUseIndexCache = false;
        settings.maIndexCacheLimitMB = 9;
        settings.FromXml(document);
        // The check is given the document as it is after reading, which is how a row can see the
        // elements that were added.
        row.check(settings, document.needTop("Settings"));
    }
}

TEST(AppSettingsXml, UnconvertibleValueStopsReadingWhereItStands)
{
    const struct {
        const char *element;
        const char *text;
        QString message;
        std::function<void(const TAppSettings &)> check;
    } rows[] = {
        {"sdAtMaxWords", "abc", R"(cannot convert "abc" to an integer (element sdAtMaxWords, attribute Value))",
         [](const TAppSettings &s) {
             EXPECT_EQ(s.TagStart, "[[");   // read before
             EXPECT_EQ(s.sdAt, "$");
             // The file says 2 here. The value 1 is the default the object held before, so reading
             // did not get this far.
             EXPECT_EQ(s.SentType, 1);   // after: as it was
             EXPECT_EQ(s.xmlPOSStartTAG, "!w ");
         }},
        {"xmlSectionNameDetectionType", "7",
         R"(cannot convert "7" to an integer from 0 to 3 (element xmlSectionNameDetectionType, attribute Value))",
         [](const TAppSettings &s) {
             EXPECT_EQ(s.xmlOwnTagWord, false);
             // The file holds "7", outside the range, and the field keeps its default. The element
             // just before it, xmlOwnTagWord, has already taken its value from the file.
             EXPECT_EQ(s.xmlSectionNameDetectionType, xsndtNodeName);
             EXPECT_EQ(s.xmlSectionDetectionAttrName, QString());
             EXPECT_EQ(s.swSyntax, 3);
         }},
        {"psBeforeWord", "maybe", R"(cannot convert "maybe" to a Boolean (element psBeforeWord, attribute Value))",
         [](const TAppSettings &s) {
             EXPECT_EQ(s.psTagStop, "/>");
             // TagStartArray comes right after psBeforeWord in the file, so its first item still
             // has the default and not "<t".
             EXPECT_EQ(s.psTagsStart[0], "<w");
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.element);
        XmlDocument document = XmlDocument::fromBytes(ExpectedSettingsFile(Column::Changed).bytes(), "s.xml");
        document.needTop("Settings").needChild(row.element).setAttribute("Value", row.text);
        // The file carries the changed values and the object the defaults, so a field tells by its
        // value whether it was read before the error.
        TAppSettings settings = defaults();
        try {
            settings.FromXml(document);
            // ADD_FAILURE lets the test go on to row.check and the remaining rows, where FAIL
            // would leave the function.
            ADD_FAILURE() << "no exception";
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), row.message);
        }
        // Reading is not all or nothing: after the exception the object holds a mixture of new and
        // old values. Code that must keep the old settings on an error has to read into a copy.
        row.check(settings);
    }
}

TEST(AppSettingsXml, GroupsAreWrittenAndReadUnderAnyElement)
{
    TAppSettings source;
    XmlDocument changed = XmlDocument::fromBytes(ExpectedSettingsFile(Column::Changed).bytes(), "s.xml");
    source.FromXml(changed);

    XmlDocument document;
    XmlElement &xmlGroup = document.appendTop("XMLTextSettings");
    source.XMLSettingsToXML(xmlGroup);
    // xmlGroup is used again further down, so a reference to a top-level element has to stay valid
    // when another is appended.
    XmlElement &searchGroup = document.appendTop("Search");
    source.SearchSettingsToXML(searchGroup);
    ASSERT_EQ(xmlGroup.childCount(), int(std::size(XmlGroupRows)));
    EXPECT_EQ(searchGroup.child(5).name(), "srSent");

    // Starting from the defaults, the object can match the changed groups only by reading them.
    TAppSettings read = defaults();
    read.XMLSettingsFromXML(xmlGroup);
    read.SearchSettingsFromXML(searchGroup);
    XmlDocument again;
    read.XMLSettingsToXML(again.appendTop("XMLTextSettings"));
    read.SearchSettingsToXML(again.appendTop("Search"));
    EXPECT_EQ(again.toBytes(), document.toBytes());
    // The source has "[[" here, but neither group contains TagStart, so the default must remain.
    EXPECT_EQ(read.TagStart, "<");   // outside the groups
}

TEST(AppSettings, CurrentPatternFollowsTheSyntax)
{
    TAppSettings settings;
    settings.stWordPhrase = "phrase";
    settings.stRegEx = "regex";
    settings.stWordTag = "tag";
    // Indexed by swSyntax: 1 to 3 each choose their own text. The values 0 and 4, just outside
    // that range, must give an empty pattern and not one of the three.
    const QString expected[] = {"", "phrase", "regex", "tag", ""};
    for (int syntax = 0; syntax <= 4; ++syntax) {
        settings.swSyntax = syntax;
        EXPECT_EQ(settings.CurrentPattern(), expected[syntax]) << syntax;
    }
}
