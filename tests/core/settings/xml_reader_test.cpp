/*
 * Checks reading XML from bytes and from files. The bytes are first decoded, by byte-order mark or
 * by whether they are valid UTF-8, and then parsed into a document that may hold several top-level
 * elements. Attributes and child elements are kept, while text, comments and instructions are
 * dropped. Malformed input raises XmlError with the file name and, where there is one, the line
 * and column; a file that cannot be opened raises FileError.
 */
#include "core/common/errors.h"
#include "core/settings/xml_document.h"
#include "core/settings/xml_file_bytes.h"

#include "support/qt_print.h"
#include "support/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    return writeTestFile(dir.filePath(name), bytes);
}

// Expects a top-level element a and returns its attribute v; without that element needTop throws
// and the test fails.
QString topValue(const QByteArray &bytes)
{
    return XmlDocument::fromBytes(bytes, "in.xml").needTop("a").readText("v");
}

} // namespace

TEST(XmlReader, ReadsBackWhatTheWriterWrote)
{
    XmlDocument written;
    XmlElement &job = written.appendTop("Job");
    job.setAttribute("z", "last set first");
    // The value mixes markup characters, a character outside the 16-bit range, and a line break
    // and tab, which survive only if the writer escapes them.
    job.setAttribute("a", QString::fromUtf8("<\"&'> é 𝄞\r\n\t"));
    XmlElement &list = job.appendChild("List");
    list.appendChild("Item0").setAttribute("Value", "x");
    list.appendChild("Item0").setAttribute("Value", "y");
    written.appendTop("Settings");
    written.appendTop("Job").setInt("n", 2);

    const XmlDocument read = XmlDocument::fromBytes(written.toBytes(), "job.tvj");
    EXPECT_EQ(read.toBytes(), written.toBytes());
    EXPECT_EQ(read.root().childCount(), 3);
    // There are two Job elements, and needTop must return the first, whose attributes are z and a
    // in that order.
    EXPECT_EQ(read.needTop("Job").attributes(), job.attributes());
}

TEST(XmlReader, ReadsSeveralTopLevelElementsAndIgnoresWhatFollowsTheLast)
{
    const XmlDocument document
        = XmlDocument::fromBytes("<?xml version=\"1.0\"?>\r\n<a/> <!-- 1 --> <b><c/></b><a v=\"2\"/>\r\n<!-- end -->\r\n", "in.xml");
    // Spaces, line breaks and comments between the top-level elements add no children to the root.
    ASSERT_EQ(document.root().childCount(), 3);
    EXPECT_EQ(document.root().child(1).needChild("c").name(), "c");
    EXPECT_EQ(document.root().child(2).readText("v"), "2");
}

TEST(XmlReader, EightBitFilesAreUtf8WhenValidElseWindows1252)
{
    EXPECT_EQ(topValue("<a v=\"caf\xC3\xA9 \xE2\x82\xAC\"/>"), QString::fromUtf8("café €"));
    EXPECT_EQ(topValue("\xEF\xBB\xBF<a v=\"bom\"/>"), "bom");
    // E9 followed by a space is not valid UTF-8, so the whole file is read as Windows-1252, where
    // 80 is the euro sign and 9F is Ÿ.
    EXPECT_EQ(topValue("<a v=\"caf\xE9 \x80 \x9F\"/>"), QString::fromUtf8("café € Ÿ"));
    // The bytes decide, not the declaration.
    EXPECT_EQ(topValue("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a v=\"\xE9\"/>"), QString::fromUtf8("é"));
}

TEST(XmlReader, Utf16FilesHonourTheirByteOrder)
{
    EXPECT_EQ(topValue(utf16FileBytes(QString::fromUtf8("<a v=\"é 𝄞\"/>"))), QString::fromUtf8("é 𝄞"));
    QByteArray bigEndian("\xFE\xFF", 2);
    // In big-endian UTF-16 the high byte comes first, and for these ASCII characters it is 0.
    for (const char c : QByteArray("<a v=\"be\"/>"))
        bigEndian.append('\0').append(c);
    EXPECT_EQ(topValue(bigEndian), "be");
}

TEST(XmlReader, DropsTextCommentsAndInstructionsAndComparesNamesExactly)
{
    const XmlDocument document = XmlDocument::fromBytes(
        "<?pi x?><!-- c --><r>\r\n\t text <A/><!-- c --><a v=\"1\"/></r>", "in.xml");
    const XmlElement &r = document.needTop("r");
    // The count of 2 shows that A and a are separate names and that the text and the comment left
    // nothing behind.
    ASSERT_EQ(r.childCount(), 2);
    EXPECT_EQ(r.child(0).name(), "A");
    EXPECT_EQ(r.needChild("a").readText("v"), "1");
}

TEST(XmlReader, NeverReadsAnExternalDocumentTypeDefinition)
{
    QTemporaryDir dir;
    // The definition lies beside the document, where its relative name would find it. The entity
    // must still come out empty, leaving just the brackets.
    writeFile(dir, "evil.dtd", "<!ENTITY x \"leaked\">");
    const QString path = writeFile(dir, "in.xml", "<!DOCTYPE a SYSTEM \"evil.dtd\"><a v=\"[&x;]\"/>");
    EXPECT_EQ(XmlDocument::load(path).needTop("a").readText("v"), "[]");
}

TEST(XmlReader, BadFilesRaiseOneErrorNamingTheFileAndTheFault)
{
    // One level more than allowed: 1000 opening tags of 3 characters fill columns 1 to 3000, so
    // the error is at column 3001, where the next tag begins.
    const QByteArray deep = QByteArray("<a>").repeated(XmlMaxDepth + 1) + QByteArray("</a>").repeated(XmlMaxDepth + 1);
    const struct {
        const char *name;
        QByteArray bytes;
        // The two numbers after the path are line and column, both counted from 1. Input that ends
        // between tokens is reported one past its last character, so the 14 characters of
        // "<Settings><A/>" give column 15, while a tag cut in the middle is reported where it
        // starts.
        QString message;   // %1 is the path
    } rows[] = {
        {"empty", "", "%1: the file is empty"},
        {"only a byte-order mark", "\xFF\xFE", "%1:1:1: no element found"},
        {"truncated in a tag", utf16FileBytes("\r\n\t<Settings>\r\n\t<TagStart Value=\"&lt;\"/>\r\n\t<TagSt"),
         "%1:4:2: unclosed token"},
        {"truncated after an element", "<Settings><A/>", "%1:1:15: no element found"},
        {"not XML", "Hello, world.\n", "%1:1:1: syntax error"},
        {"binary", QByteArray("\x00\x01\x02\x03", 4), "%1:1:1: not well-formed (invalid token)"},
        {"text between top-level elements", "<a/>\r\n<b/>\r\n oops <c/>", "%1:3:2: syntax error"},
        {"second top-level element truncated", "<a/>\r\n<b><c/>", "%1:2:8: no element found"},
        {"mismatched end tag", "<a>\n  <b></a>", "%1:2:8: mismatched tag"},
        {"odd-byte UTF-16", QByteArray("\xFF\xFE<\0a\0/\0>\0\r", 11),
         "%1: the file is marked as UTF-16 but has an odd number of bytes"},
        {"external entity", "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a v=\"&x;\"/>",
         "%1:1:52: entity declarations are not allowed"},
        {"billion laughs",
         "<!DOCTYPE a [\n <!ENTITY l0 \"ha\">\n <!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\">\n]>"
         "<a v=\"&l1;\"/>",
         "%1:2:14: entity declarations are not allowed"},
        {"nested too deep", deep, "%1:1:3001: elements are nested more than 1000 deep"},
    };
    QTemporaryDir dir;
    for (const auto &row : rows) {
        const QString path = writeFile(dir, "in.xml", row.bytes);
        try {
            XmlDocument::load(path);
            ADD_FAILURE() << row.name << ": no exception";
        } catch (const XmlError &e) {
            EXPECT_EQ(e.message(), row.message.arg(path)) << row.name;
        }
    }
}

TEST(XmlReader, MissingFileRaisesFileError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings3.xml");
    try {
        XmlDocument::load(path);
        // FAIL leaves the test here, and an exception of another type, XmlError included, would
        // not be caught below and would fail it too.
        FAIL() << "no exception";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), "cannot open " + path + ": No such file or directory");
    }
}
