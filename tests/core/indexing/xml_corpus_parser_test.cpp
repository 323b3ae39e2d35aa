/*
 * Feeds small XML documents through XmlCorpusParser and compares the words and boundaries it
 * reports with short expected texts. Each document is written to a temporary folder and parsed
 * into an XmlRecordingTarget, whose items keep the positions while words() drops them. The parser
 * reads its layout from the global application settings, so parse() restores the defaults before
 * it applies a row's tweak, and the fixture restores them again around each test. The later tests
 * work out exact positions, compare encodings, cross the reader's buffer and cancel a parse
 * midway.
 */
#include "core/indexing/xml_corpus_parser.h"

#include "core/common/progress.h"
#include "core/indexing/xml_recording_target.h"
#include "core/indexing/xml_test_files.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Tweak = std::function<void(TAppSettings &)>;

// Without sentence and word elements the text directly inside a paragraph is scanned for words.
// The two layouts below build on this one.
void paragraphsWrapped(TAppSettings &s)
{
    s.xmlOwnTagSentence = false;
    s.xmlOwnTagWord = false;
}

// A tag follows its word, as in "dog!w NN1 w!", which gives dog/NN1. The before-word setting stays
// at its default here.
void posOutsideAfterWord(TAppSettings &s)
{
    paragraphsWrapped(s);
    s.xmlPOSInsideWord = false;
}

// The same tags stand in front: "!w AT0 w!the" gives the/AT0.
void posOutsideBeforeWord(TAppSettings &s)
{
    posOutsideAfterWord(s);
    s.xmlPOSBeforeWord = true;
}

// The defaults leave the templates' attribute patterns as they are: a test clears them.
void resetSettings()
{
    TAppSettings &s = appSettings();
    for (TXMLNodeTemplate *t : {&s.xmlSectionTempl, &s.xmlParagraphTempl, &s.xmlSentenceTempl, &s.xmlWordTempl})
        *t = TXMLNodeTemplate();
    // This comes after the templates are blanked; the other way round, the blanking would wipe
    // whatever the defaults put into them.
    s.SetDefaults();
}

class XmlCorpusParserTest : public ::testing::Test {
protected:
    void SetUp() override { resetSettings(); }
    void TearDown() override
    {
        resetSettings();
        // The cancel test leaves this global flag set, and the next test must not start with a
        // cancel pending.
        StopProcessing = false;
    }

    // Starting from the defaults on every call keeps one row's tweak from reaching the next, so
    // rows can be added or reordered freely. The file c.xml is written anew each time.
    XmlRecordingTarget parse(const QByteArray &bytes, const Tweak &tweak = {})
    {
        resetSettings();
        // Rows without a tweak pass an empty function, and calling that would throw
        // std::bad_function_call.
        if (tweak)
            tweak(appSettings());
        XmlRecordingTarget target;
        XmlCorpusParser parser(appSettings(), target);
        parser.parse(writeTestFile(dir, QStringLiteral("c.xml"), bytes), nullptr);
        return target;
    }

    // Google Test builds a new fixture for each test, so each has a folder of its own, removed
    // with the fixture.
    QTemporaryDir dir;
};

TEST_F(XmlCorpusParserTest, ItemsFollowTheTemplatesAndSettings)
{
    const struct {
        const char *name;
        Tweak tweak;
        QByteArray document;
        const char *items;
    } rows[] = {
        {"default layout: word, sentence, paragraph and section elements", {},
         "<Text><Section><Paragraph><Sentence><word word=\"The\" pos=\"AT0\"/><word word=\"dog\" pos=\"NN1\"/>"
         "</Sentence><Sentence><word word=\"Hi\" pos=\"ITJ\"/></Sentence></Paragraph></Section>"
         "<Section><Paragraph/></Section></Text>",
         "The/AT0 dog/NN1 <SENT> Hi/ITJ <SENT> <PARA> <SECT 1> <PARA> <SECT 2>"},
        {"word attribute missing or empty gives no item", {},
         "<Sentence><word pos=\"NN\"/><word word=\"\" pos=\"NN\"/><word word=\" \"/><word word=\"x\"/></Sentence>",
         "x/ <SENT>"},
        {"word as the text of the element's first child",
         [](TAppSettings &s) { s.xmlWordTagWordAttribName.clear(); },
         "<Sentence><word pos=\"NN1\">dog</word><word pos=\"X\"><b>no</b></word><word> </word></Sentence>",
         "dog/NN1 <SENT>"},
        {"a word element holding an element is written before what that adds", {},
         "<Sentence><word word=\"a\"><Sentence/></word></Sentence>", "a/ <SENT> <SENT>"},
        {"text outside paragraphs is not indexed; the last word needs no delimiter", paragraphsWrapped,
         "<Section>Title text<Paragraph>Hello world</Paragraph></Section>", "Hello/ world/ <PARA> <SECT 1>"},
        {"word elements switch off the text scan outside sentences", {},
         "<Paragraph>no words here<Sentence><word word=\"a\"/></Sentence></Paragraph>", "a/ <SENT> <PARA>"},
        {"a sentence without word elements is running text, markup inside it included", {},
         "<Paragraph><Sentence>plain <hi>text</hi>.</Sentence></Paragraph>", "plain/ text/ <SENT> <PARA>"},
        {"a sentence with word elements takes no other text, before or after them", {},
         "<Text><Sentence>lost <word word=\"a\"/> gone<c>?</c><word word=\"b\"/>x</Sentence>"
         "<Sentence>kept</Sentence></Text>",
         "a/ b/ <SENT> kept/ <SENT>"},
        {"with sentence elements only text inside sentences is scanned",
         [](TAppSettings &s) { s.xmlOwnTagWord = false; },
         "<Paragraph>lost <Sentence>kept words</Sentence></Paragraph>", "kept/ words/ <SENT> <PARA>"},
        {"part of speech inside the word", paragraphsWrapped, "<Paragraph>dog_NN1 barks_VVZ</Paragraph>",
         "dog/NN1 barks/VVZ <PARA>"},
        {"automatic sentence recognition in running text", paragraphsWrapped,
         "<Paragraph>Hello world. U.S. is big! Bye</Paragraph>",
         "Hello/ world/ <SENT> U/ S/ is/ big/ <SENT> Bye/ <PARA>"},
        {"sentence markers, letter case ignored",
         [](TAppSettings &s) {
             paragraphsWrapped(s);
             // Type 0 goes with a marker text here: "[s]" ends the sentence after "one" and gives
             // no word itself.
             s.tsSentencesType = 0;
             s.tsSentencesStart = QStringLiteral("[S]");
         },
         "<Paragraph>one [s] two</Paragraph>", "one/ <SENT> two/ <PARA>"},
        {"part of speech after the word", posOutsideAfterWord,
         "<Paragraph>dog!w NN1 w! barks!w VVZ w!.</Paragraph>", "dog/NN1 barks/VVZ <SENT> <PARA>"},
        {"a tag after the full stop puts its word before the boundary", posOutsideAfterWord,
         "<Paragraph>the end. !w NN1 w!</Paragraph>", "the/ end/NN1 <SENT> <PARA>"},
        {"a start text without a stop text is no tag",
         [](TAppSettings &s) {
             posOutsideAfterWord(s);
             // With the full stop as the only delimiter, "!" no longer ends a sentence, so "dog!w"
             // is expected as one word. The "w!" in the next paragraph must not complete the tag
             // begun in the first.
             s.tsSentencesDelimiters = QStringLiteral(".");
         },
         "<Text><Paragraph>dog!w NN1</Paragraph><Paragraph>w!</Paragraph></Text>", "dog!w/ NN1/ <PARA> w!/ <PARA>"},
        {"part of speech before the word", posOutsideBeforeWord,
         "<Paragraph>!w AT0 w!the !w NN1 w!dog</Paragraph>", "the/AT0 dog/NN1 <PARA>"},
        {"a tag before the word right after another word belongs to the next word", posOutsideBeforeWord,
         "<Paragraph>!w AT0 w!the!w NN1 w!dog</Paragraph>", "the/AT0 dog/NN1 <PARA>"},
        {"an element matching two templates writes both boundaries",
         [](TAppSettings &s) {
             paragraphsWrapped(s);
             // One name in both templates makes a single div a section and a paragraph at once;
             // the section boundary is expected first.
             s.xmlSectionTempl.NodeName = s.xmlParagraphTempl.NodeName = QStringLiteral("div");
         },
         "<div>Hi</div>", "Hi/ <SECT 1> <PARA>"},
        {"node-name pattern with a wildcard, letter case ignored",
         [](TAppSettings &s) { s.xmlSectionTempl.NodeName = QStringLiteral("s*"); },
         "<Text><s/><sect/><Sect/><Other/></Text>", "<SECT 1> <SECT 2> <SECT 3>"},
        {"node-name pattern with a wildcard, case-sensitive",
         [](TAppSettings &s) {
             s.xmlSectionTempl.NodeName = QStringLiteral("s*");
             // "s" and "sect" still match, "Sect" no longer does, so two sections are left of the
             // three in the row above.
             s.soCaseSensitive = true;
         },
         "<Text><s/><sect/><Sect/></Text>", "<SECT 1> <SECT 2>"},
        {"a name pattern lists alternatives",
         [](TAppSettings &s) { s.xmlSectionTempl.NodeName = QStringLiteral("div*|text"); },
         "<TEI><text><div1/><div/><divGen/><p/></text><texts/></TEI>", "<SECT 1> <SECT 2> <SECT 3> <SECT 4>"},
        {"a value pattern takes \"|\" as it stands",
         [](TAppSettings &s) { s.xmlParagraphTempl = {QString(), QStringLiteral("n|type"), QStringLiteral("a|b")}; },
         "<Text><p type=\"a|b\"/><p type=\"a\"/><p n=\"a|b\"/></Text>", "<PARA> <PARA>"},
        {"attribute name and value patterns",
         [](TAppSettings &s) {
             // The empty node name lets both div and p match. In the last element the second
             // attribute decides: "typ" fits "ty*" and "PARA" equals "para" with letter case
             // ignored, while "kind" fails on its name and "note" on its value.
             s.xmlParagraphTempl = {QString(), QStringLiteral("ty*"), QStringLiteral("para")};
         },
         "<Text><div type=\"para\"/><div type=\"note\"/><p kind=\"para\"/><p n=\"1\" typ=\"PARA\"/></Text>",
         "<PARA> <PARA>"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(parse(row.document, row.tweak).words(), QString::fromUtf8(row.items)) << row.name;
}

TEST_F(XmlCorpusParserTest, SectionNamesFollowTheDetectionType)
{
    // The two sections hold the same attributes in opposite order, so a name picked by position
    // instead of by attribute name would show.
    const QByteArray document = "<Text><Section type=\"chapter\" id=\"c1\"/>"
                                "<Section id=\"c2\" type=\"part\">x</Section></Text>";
    // The recorder starts with one blank name and gains another with each section, so two sections
    // leave three entries, the last one blank.
    const struct {
        TXMLSectionNameDetectionType type;
        QStringList names;
    } rows[] = {
        {xsndtNoDetection, {"", "", ""}},
        {xsndtNodeName, {"Section", "Section", ""}},
        {xsndtDetAttrName, {"c1", "c2", ""}},
        {xsndtCusAttrName, {"chapter", "part", ""}},
    };
    for (const auto &row : rows) {
        const XmlRecordingTarget target = parse(document, [&](TAppSettings &s) {
            s.xmlSectionNameDetectionType = row.type;
            // "i?" matches "id", which gives c1 and c2 when the name comes from the template's
            // attribute. Both attribute settings are the same for all rows, so only the detection
            // type makes the difference.
            s.xmlSectionTempl.AttrName = QStringLiteral("i?");
            s.xmlSectionDetectionAttrName = QStringLiteral("type");
        });
        EXPECT_EQ(target.sectionNames, row.names) << int(row.type);
        // How sections are named must not change which boundaries are written.
        EXPECT_EQ(target.words(), QStringLiteral("<SECT 1> <SECT 2>")) << int(row.type);
    }
}

// Positions: "<Sentence>" takes 1 to 10, so the first word element's "<" stands at 11.
TEST_F(XmlCorpusParserTest, WordElementSpansTheWholeElement)
{
    // The first element is 28 characters long, 11 to 38; after the space at 39 the second takes
    // 35, 40 to 74, with its closing tag. Its text "x" is no word, as the word comes from the
    // attribute.
    EXPECT_EQ(parse("<Sentence><word word=\"The\" pos=\"AT0\"/> <word pos=\"NN1\" word=\"dog\">x</word></Sentence>")
                  .items,
              (QStringList{"The/AT0@11-38", "dog/NN1@40-74", "<SENT>"}));
}

// Held running text keeps its positions: the text starts at 11, after "<Sentence>".
TEST_F(XmlCorpusParserTest, RunningTextOfASentenceKeepsItsSpans)
{
    // The markup between the words counts as well: a space at 13 and "<b>" at 14 to 16 put "there"
    // at 17.
    EXPECT_EQ(parse("<Sentence>Hi <b>there</b></Sentence>").items,
              (QStringList{"Hi/@11-12", "there/@17-21", "<SENT>"}));
}

// The text starts at 12, after "<Paragraph>"; "&amp;" stands at 27 to 31.
TEST_F(XmlCorpusParserTest, RunningTextSpansIncludeTagsAndReferences)
{
    // The tag belongs to the span of its word, so "the" starts at 12 with the "!" of its tag. AT&T
    // runs from 25 to 32 because the reference counts with all five of its characters.
    EXPECT_EQ(parse("<Paragraph>!w AT0 w!the AT&amp;T dog.</Paragraph>", posOutsideBeforeWord).items,
              (QStringList{"the/AT0@12-23", "AT&T/@25-32", "dog/@34-36", "<SENT@37>", "<PARA>"}));
    EXPECT_EQ(parse("<Paragraph>dog!w NN1 w! x</Paragraph>", posOutsideAfterWord).items,
              (QStringList{"dog/NN1@12-23", "x/@25-25", "<PARA>"}));
}

// Positions count characters, not bytes, and the byte-order mark is left out. The documents are
// plain ASCII, accented letters being written as references, so the 8-bit copy has one byte for
// each UTF-16 unit.
TEST_F(XmlCorpusParserTest, Utf16AndEightBitCopiesGiveTheSameLocations)
{
    const struct {
        const char *name;
        Tweak tweak;
        QString document;
    } rows[] = {
        {"word elements", {},
         "<Text>\r\n<Section><Paragraph><Sentence>\r\n\t<word word=\"A\" pos=\"X\"/>\r\n\t<word word=\"b\" pos=\"Y\">"
         "</word></Sentence></Paragraph></Section></Text>"},
        {"running text of a sentence without word elements", {},
         "<Text><Sentence>\r\nOne &amp; two</Sentence><Sentence>th&#xE9;\r\nend</Sentence></Text>"},
        {"running text with references", posOutsideAfterWord,
         "<Text><Paragraph>\r\nOne &amp; two!w NN w!. Three\r\nfour &#233;t&#xE9;.</Paragraph></Text>"},
    };
    for (const auto &row : rows) {
        const QStringList eightBit = parse(row.document.toUtf8(), row.tweak).items;
        EXPECT_EQ(parse(utf16LeFile(row.document), row.tweak).items, eightBit) << row.name;
        EXPECT_EQ(parse(utf16BeFile(row.document), row.tweak).items, eightBit) << row.name;
        // Two empty lists would be equal too; this makes sure that there was something to compare.
        EXPECT_GE(eightBit.size(), 4) << row.name;
    }
}

// A paragraph longer than the reader's buffer is scanned in pieces without losing or
// doubling a word at the seams.
TEST_F(XmlCorpusParserTest, LongTextNodeIsScannedWhole)
{
    QByteArray text;
    int words = 0;
    // Numbered words make a lost, doubled or split one visible. Every seventh, beginning with w6,
    // ends a sentence, and after the loop the counter equals the number of words written.
    for (; text.size() < 5 * XmlStreamReader::kTextCapacity; ++words)
        text += "w" + QByteArray::number(words) + (words % 7 == 6 ? ". " : " ");
    const XmlRecordingTarget target = parse("<Paragraph>" + text + "</Paragraph>", paragraphsWrapped);
    QStringList found;
    for (const QString &item : target.items) {
        // Boundaries start with "<" and are passed over; of a word only the part before the slash
        // is kept, "w12" of "w12/@50-52".
        if (!item.startsWith(QLatin1Char('<')))
            found << item.section(QLatin1Char('/'), 0, 0);
    }
    // The loop below reads found by index, so a wrong count has to end the test here.
    ASSERT_EQ(found.size(), words);
    for (int i = 0; i < words; ++i)
        ASSERT_EQ(found[i], QStringLiteral("w%1").arg(i));
    const qsizetype last = text.lastIndexOf('w');
    // The text starts at position 12, so offset 0 becomes 12. The end counts on a single space
    // after the last word: the text "w0 " has size 3 and its word spans 12 to 13, which is 3 + 10.
    // The word stands last but one, before the paragraph boundary.
    EXPECT_EQ(target.items.value(target.items.size() - 2),
              QStringLiteral("w%1/@%2-%3").arg(words - 1).arg(last + 12).arg(text.size() + 10));
}

TEST_F(XmlCorpusParserTest, CancelClosesTheOpenElementsAndKeepsTheItems)
{
    // A target that asks for the cancel once the second word is written.
    class CancellingTarget : public XmlRecordingTarget {
    public:
        void addWord(QStringView word, QStringView pos, qint64 start, qint64 end, bool beforeLast) override
        {
            // The word is recorded before the cancel is asked for, so "b" is among the items that
            // must be kept.
            XmlRecordingTarget::addWord(word, pos, start, end, beforeLast);
            if (items.size() == 2)
                StopProcessing = true;
        }
    } target;
    // parse() of the fixture makes a target of its own, so the parser is built here by hand, on
    // the defaults left by SetUp().
    XmlCorpusParser parser(appSettings(), target);
    const QString path = writeTestFile(
        dir, QStringLiteral("c.xml"),
        "<Section><Paragraph><Sentence><word word=\"a\"/><word word=\"b\"/><word word=\"c\"/></Sentence>"
        "</Paragraph></Section>");
    EXPECT_FALSE(parser.parse(path, nullptr));
    // "c" is never reached, yet the sentence, paragraph and section open at the cancel each still
    // get their boundary.
    EXPECT_EQ(target.words(), QStringLiteral("a/ b/ <SENT> <PARA> <SECT 1>")) << target.items.join(' ').toStdString();
}

} // namespace
