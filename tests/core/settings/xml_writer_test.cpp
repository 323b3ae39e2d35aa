/*
 * Checks the exact bytes the XML writer produces and how a document is saved. Most expectations
 * are given as text and turned into UTF-16 by utf16FileBytes, and values with troublesome
 * characters are also read back. Saving must replace the whole file or throw FileError.
 */
#include "core/common/errors.h"
#include "core/settings/xml_document.h"
#include "core/settings/xml_file_bytes.h"

#include "support/qt_print.h"
#include "support/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(XmlWriter, LaysOutElementsByDepthWithoutDeclarationOrFinalLineBreak)
{
    XmlDocument document;
    XmlElement &a = document.appendTop("A");
    a.setAttribute("x", "1");
    a.appendChild("B");
    a.appendChild("C").appendChild("D").setInt("n", -12);
    document.appendTop("E").setBool("on", true);

    // The start tag of an element with children gets one tab more than its depth, while its end
    // tag and childless elements get as many tabs as their depth. So A at depth 0 opens with one
    // tab and closes with none, C at depth 1 opens with two and closes with one, and E has none.
    EXPECT_EQ(document.toBytes(), utf16FileBytes("\r\n\t<A x=\"1\">"
                                                 "\r\n\t<B/>"
                                                 "\r\n\t\t<C>"
                                                 "\r\n\t\t<D n=\"-12\"/>"
                                                 "\r\n\t</C>"
                                                 "\r\n</A>"
                                                 "\r\n<E on=\"1\"/>"));
}

TEST(XmlWriter, KeepsAttributesInTheOrderFirstSet)
{
    XmlDocument document;
    XmlElement &e = document.appendTop("E");
    e.setAttribute("b", "1");
    e.setAttribute("a", "2");
    // Setting b again replaces its value in place; it does not move behind a.
    e.setBool("b", false);
    EXPECT_EQ(document.toBytes(), utf16FileBytes("\r\n<E b=\"0\" a=\"2\"/>"));
}

TEST(XmlWriter, EscapesMarkupCharactersAndKeepsApostrophesAndNonAscii)
{
    XmlDocument document;
    document.appendTop("E").setAttribute("v", QString::fromUtf8("<a href=\"x\">R&D's é 𝄞</a>"));
    EXPECT_EQ(document.toBytes(), utf16FileBytes(QString::fromUtf8(
                                      "\r\n<E v=\"&lt;a href=&quot;x&quot;&gt;R&amp;D's é 𝄞&lt;/a&gt;\"/>")));
}

// A reader turns a raw tab or line break in an attribute into a space: a tab in the
// word delimiters came back as a space.
TEST(XmlWriter, WritesTabsAndLineBreaksAsReferencesSoTheyReadBack)
{
    XmlDocument document;
    document.appendTop("E").setAttribute("v", "a\tb\r\nc");
    EXPECT_EQ(document.toBytes(), utf16FileBytes("\r\n<E v=\"a&#9;b&#13;&#10;c\"/>"));
    EXPECT_EQ(XmlDocument::fromBytes(document.toBytes(), "e.xml").needTop("E").readText("v"), "a\tb\r\nc");
}

// A stray control character in one value made the whole file unreadable.
TEST(XmlWriter, ReplacesCharactersXmlCannotHoldSoTheFileStaysReadable)
{
    // These are the two halves of the surrogate pair for 𝄞. Below, the low half comes before the
    // high one with a c between them, so they do not form a valid character.
    const QChar loneHigh(0xD834), loneLow(0xDD1E);
    XmlDocument document;
    document.appendTop("E").setAttribute(
        "v", QString("a") + QChar(0) + "b" + QChar(0x0C) + loneLow + "c" + loneHigh + QChar(0xFFFF));
    // Replacement is one for one: five of the eight characters become U+FFFD and the length stays
    // 8.
    const QString replaced = QString("a") + QChar(0xFFFD) + "b" + QChar(0xFFFD) + QChar(0xFFFD) + "c"
        + QChar(0xFFFD) + QChar(0xFFFD);
    EXPECT_EQ(document.toBytes(), utf16FileBytes("\r\n<E v=\"" + replaced + "\"/>"));
    EXPECT_EQ(XmlDocument::fromBytes(document.toBytes(), "e.xml").needTop("E").readText("v"), replaced);
}

TEST(XmlWriter, WritesAnElementWhoseChildrenWereRemovedAsChildless)
{
    XmlDocument document;
    XmlElement &list = document.appendTop("List");
    list.appendChild("Item0");
    list.removeChildren();
    // The form depends on the children present at writing time, so no separate end tag remains.
    EXPECT_EQ(document.toBytes(), utf16FileBytes("\r\n<List/>"));
}

TEST(XmlWriter, EmptyDocumentIsTheByteOrderMarkAlone)
{
    EXPECT_EQ(XmlDocument().toBytes(), QByteArray("\xFF\xFE"));
}

TEST(XmlWriter, SaveReplacesTheFileWithTheDocumentBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.xml");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is longer than the new document, so bytes left over from it would show in
    // the comparison.
    old.write(QByteArray(1000, 'x'));
    old.close();

    XmlDocument document;
    document.appendTop("Settings").appendChild("TagStart").setAttribute("Value", "<");
    document.save(path);
    EXPECT_EQ(readTestFile(path), document.toBytes());
}

TEST(XmlWriter, SaveIntoAMissingFolderThrowsFileErrorNamingThePath)
{
    QTemporaryDir dir;
    // The folder is not created here, and save must not create it either.
    const QString path = dir.filePath("missing/out.xml");
    try {
        XmlDocument().save(path);
        FAIL() << "no exception";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), "cannot create " + path + ": No such file or directory");
    }
    // A failed save must not leave a file behind.
    EXPECT_FALSE(QFile::exists(path));
}
