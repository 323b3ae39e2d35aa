/*
 * Reads small files with XmlStreamReader and compares the events its handler receives.
 * RecordingHandler turns starts, texts and ends of elements into lines such as "<p@10 n=1" and
 * "/@27", with positions counted from 1. Text may arrive in pieces: the handler returns how many
 * characters it is done with and is given the rest again. The fixture's read() writes the bytes to
 * a.xml and returns the events, while errorOf() returns the message of the error raised.
 * StopProcessing is global and may be set by the handler in mid-run, so it is cleared after each
 * test.
 */
#include "core/indexing/xml_stream_reader.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/xml_test_files.h"
#include "support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Writes every event as one line of text, with the positions the reader gave.
class RecordingHandler : public XmlStreamHandler {
public:
    QStringList events;
    QString pieces;          // every text character handed over, in order
    int incompleteCalls = 0;
    QString stopAtElement;   // sets StopProcessing when an element of this name starts

    void startElement(const XmlStartTag &tag) override
    {
        QString line = QStringLiteral("<%1@%2").arg(QString::fromUtf8(tag.name)).arg(tag.namePosition);
        // Names and values alternate in one array that ends with a null pointer, hence the step of
        // two.
        for (auto a = tag.attributes; *a; a += 2)
            line += QStringLiteral(" %1=%2").arg(QString::fromUtf8(a[0]), QString::fromUtf8(a[1]));
        events << line;
        if (QString::fromUtf8(tag.name) == stopAtElement)
            StopProcessing = true;
    }
    // The position is that of the ">" closing the element, for "<w/>" as well as for "</w>".
    void endElement(qint64 lastPosition) override { events << QStringLiteral("/@%1").arg(lastPosition); }
    int textNode(const XmlTextBuffer &text, bool complete) override
    {
        if (!complete) {
            // Gives back as little as allowed, so the next piece repeats the rest.
            ++incompleteCalls;
            // Half, rounded up: of 5 characters 3 are dropped and 2 come again, and of a single
            // one nothing is left. A piece that is not empty thus always moves on. Only the
            // dropped part goes into pieces, so a repeated character is recorded once.
            const int dropped = (text.size() + 1) / 2;
            pieces += text.text().left(dropped).toString();
            return dropped;
        }
        pieces += text.text().toString();
        QString line = QStringLiteral("'%1'").arg(text.text().toString());
        // Each character has its own first and last position in the file; a reference or a
        // multi-byte character covers several.
        for (int i = 0; i < text.size(); ++i)
            line += QStringLiteral(" %1-%2").arg(text.span(i).first).arg(text.span(i).last);
        events << line;
        return text.size();
    }
};

class XmlStreamReaderTest : public ::testing::Test {
protected:
    void TearDown() override { StopProcessing = false; }

    QStringList read(const QByteArray &bytes, RecordingHandler &handler)
    {
        XmlStreamReader reader(handler, nullptr);
        // False means that StopProcessing ended the reading early; errors come as exceptions
        // instead.
        const bool complete = reader.read(writeTestFile(dir, QStringLiteral("a.xml"), bytes));
        if (!complete)
            handler.events << QStringLiteral("stopped");
        return handler.events;
    }
    QStringList read(const QByteArray &bytes)
    {
        RecordingHandler handler;
        return read(bytes, handler);
    }
    QString errorOf(const QByteArray &bytes)
    {
        try {
            // The base class is caught below, so any kind of error gives its message. Without one
            // the returned text matches no expected message, and the comparison fails.
            read(bytes);
        } catch (const Error &e) {
            return e.message();
        }
        return QStringLiteral("no error");
    }
    QString path() const { return dir.filePath(QStringLiteral("a.xml")); }

    QTemporaryDir dir;
};

// Positions are those of an ASCII document read one byte per position (index + 1); the
// UTF-16 copies must give the same numbers.
const QString Document = QStringLiteral("<Text>\n <p n=\"1\">Hi you</p>\n<w word='x'/></Text>");
// The line break and space before p and the line break before w give no event, as they are text
// nodes of white space alone. They still count in the positions: p stands at 10.
const QStringList DocumentEvents = {
    "<Text@2", "<p@10 n=1", "'Hi you' 18-18 19-19 20-20 21-21 22-22 23-23", "/@27",
    "<w@30 word=x", "/@41", "/@48",
};

TEST_F(XmlStreamReaderTest, PositionsAreTheSameInEightBitAndUtf16Files)
{
    const struct {
        const char *name;
        QByteArray bytes;
        bool unicode;
        bool bigEndian;
    } rows[] = {
        {"8-bit", Document.toUtf8(), false, false},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + Document.toUtf8(), false, false},
        {"UTF-16 LE", utf16LeFile(Document), true, false},
        {"UTF-16 BE", utf16BeFile(Document), true, true},
    };
    for (const auto &row : rows) {
        RecordingHandler handler;
        // Built here instead of through read(), because the reader itself is asked about the
        // encoding afterwards.
        XmlStreamReader reader(handler, nullptr);
        reader.read(writeTestFile(dir, QStringLiteral("a.xml"), row.bytes));
        QStringList expected = DocumentEvents;
        // Only the UTF-8 mark moves the positions, each by 3. The UTF-16 marks are not counted, so
        // those files keep the numbers of the plain 8-bit one.
        if (QByteArray(row.name) == "UTF-8 with mark") {
            // The mark occupies byte positions 1 to 3.
            expected = QStringList{"<Text@5", "<p@13 n=1", "'Hi you' 21-21 22-22 23-23 24-24 25-25 26-26",
                                   "/@30", "<w@33 word=x", "/@44", "/@51"};
        }
        EXPECT_EQ(handler.events, expected) << row.name;
        EXPECT_EQ(reader.fileIsUnicode(), row.unicode) << row.name;
        EXPECT_EQ(reader.bigEndianMark(), row.bigEndian) << row.name;
    }
}

// In each row event 0 is the start of p and event 1 its text. A four-byte character becomes two
// QChars, which both carry the whole span 4-7. In the CDATA row the markup around "<b>" takes 5 to
// 13 and 17 to 19, so the text jumps from 4 to 14 and from 16 to 20.
TEST_F(XmlStreamReaderTest, CharactersMapToTheBytesTheyCameFrom)
{
    const struct {
        const char *name;
        QByteArray bytes;
        const char *text;
    } rows[] = {
        // "&amp;" stands at 6-10; the characters after it keep their own positions.
        {"entity reference", "<p>AT&amp;T</p>", "'AT&T' 4-4 5-5 6-10 11-11"},
        {"character reference", "<p>x&#65;y</p>", "'xAy' 4-4 5-9 10-10"},
        {"CR LF read as one line feed", "<p>a\r\nb</p>", "'a\nb' 4-4 5-6 7-7"},
        {"two-byte UTF-8 character", "<p>\xC3\xA9t\xC3\xA9</p>", "'\u00E9t\u00E9' 4-5 6-6 7-8"},
        {"four-byte UTF-8 character", "<p>\xF0\x9F\x98\x80!</p>", "'\U0001F600!' 4-7 4-7 8-8"},
        {"Windows-1252 file", "<p>caf\xE9 \x93q\x94</p>",
         "'caf\u00E9 \u201Cq\u201D' 4-4 5-5 6-6 7-7 8-8 9-9 10-10 11-11"},
        {"CDATA is text", "<p>a<![CDATA[<b>]]>c</p>", "'a<b>c' 4-4 14-14 15-15 16-16 20-20"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(read(row.bytes).value(1), QString::fromUtf8(row.text)) << row.name;
}

// The accented letter is one 16-bit unit and takes position 14 alone, where a UTF-8 file would
// need two. The reference keeps its five positions, and the line break its two.
TEST_F(XmlStreamReaderTest, ReferencesInUtf16FilesMapTo16BitUnits)
{
    EXPECT_EQ(read(utf16LeFile(QStringLiteral("<p>AT&amp;T\r\n\u00E9</p>"))).value(1),
              QStringLiteral("'AT&T\n\u00E9' 4-4 5-5 6-10 11-11 12-13 14-14"));
}

// White space is dropped only if it is a whole node: the space before x stays, while the tab
// between the processing instruction and "</a>" goes. The comment takes 13 to 20, so y follows at
// 21 as a text node of its own.
TEST_F(XmlStreamReaderTest, WhitespaceNodesAreDroppedAndCommentsSplitText)
{
    EXPECT_EQ(read("<a>\n  <b/> x<!--c-->y <?pi z?>\t</a>"),
              (QStringList{"<a@2", "<b@8", "/@10", "' x' 11-11 12-12", "'y ' 21-21 22-22", "/@35"}));
}

TEST_F(XmlStreamReaderTest, LongTextNodeArrivesInPiecesWithNothingLost)
{
    QByteArray text;
    while (text.size() < 3 * XmlStreamReader::kTextCapacity)
        text += "some words ";
    RecordingHandler handler;
    read("<p>" + text + "</p>", handler);
    EXPECT_GE(handler.incompleteCalls, 1);
    // The dropped halves and the final piece together must give the text exactly, without a gap or
    // a repeat at a seam.
    EXPECT_EQ(handler.pieces, QString::fromLatin1(text));
    // Incomplete calls add no event, so event 1 is the final piece of the text.
    EXPECT_EQ(handler.events.value(1).left(12), QStringLiteral("'some words "));
}

TEST_F(XmlStreamReaderTest, StopProcessingEndsTheReadingAtTheNextNode)
{
    RecordingHandler handler;
    handler.stopAtElement = QStringLiteral("b");
    // After the start of b neither its text nor any end event arrives; elements still open are not
    // closed by the reader.
    EXPECT_EQ(read("<a><b>text</b><c/></a>", handler), (QStringList{"<a@2", "<b@5", "stopped"}));
}

TEST_F(XmlStreamReaderTest, ExternalDtdIsNeverRead)
{
    // Placed next to the document, where the relative name in its DOCTYPE would find it.
    writeTestFile(dir, QStringLiteral("secret.dtd"), "<!ENTITY e \"SECRET\">");
    const QStringList events = read("<!DOCTYPE a SYSTEM \"secret.dtd\"><a>x&e;y</a>");
    EXPECT_FALSE(events.join(' ').contains(QStringLiteral("SECRET"))) << events.join(' ').toStdString();
}

TEST_F(XmlStreamReaderTest, BadInputRaisesAnErrorNamingFileLineAndColumn)
{
    QByteArray bomb = "<!DOCTYPE b [<!ENTITY a0 \"laugh laugh laugh laugh laugh laugh\">";
    for (int i = 1; i < 12; ++i)
        bomb += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">").arg(i).arg(i - 1).toUtf8();
    bomb += "]>\n<b>&a11;</b>";
    // One element more than allowed. The 10000 allowed start tags take 30000 columns, so the error
    // stands at 30001, where the next one begins.
    const QByteArray deep = QByteArray("<a>").repeated(XmlStreamReader::kMaxDepth + 1);
    const struct {
        const char *name;
        QByteArray bytes;
        QString message;   // after "<path>:"
    } rows[] = {
        {"mismatched tag", "<a>\n<b></a>", "2:6: mismatched tag"},
        {"cut off", "<a><p>some text", "1:16: no element found"},
        {"empty file", "", "1:1: no element found"},
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/passwd\">]><a>&e;</a>",
         "1:51: the external entity \"/etc/passwd\" is not read"},
        {"expansion bomb", bomb,
         "2:4: limit on input amplification factor (from DTD and entities) breached"},
        {"binary data", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), "1:1: not well-formed (invalid token)"},
        {"nesting too deep", deep, "1:30001: elements are nested more than 10000 deep"},
        {"UTF-16 text cut in a tag", utf16LeFile(QStringLiteral("<a><b")), "1:5: unclosed token"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(errorOf(row.bytes), path() + ":" + row.message) << row.name;
}

TEST_F(XmlStreamReaderTest, MissingFileRaisesFileError)
{
    RecordingHandler handler;
    XmlStreamReader reader(handler, nullptr);
    const QString missing = dir.filePath(QStringLiteral("none.xml"));
    // Only FileError is caught, so an error of another type fails the test as well.
    try {
        reader.read(missing);
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), "cannot open " + missing + ": No such file or directory");
    }
}

} // namespace
