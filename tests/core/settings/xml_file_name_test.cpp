/*
 * Checks that a file name whose bytes are not valid UTF-8 survives being kept in XML. The helper
 * sends a name through setFileName, serialising and parsing, then hands back the rebuilt name
 * together with the two raw attributes behind it. The second test works on a single element in
 * memory, where the attributes can be made to disagree.
 */
#include "core/settings/xml_document.h"

#include "core/common/native_file_name.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// A lone byte E9 before a dot is not valid UTF-8, so decoding alone could not give this name back.
const QString kLatin1Name = FileNameFromNative("/corp/caf\xE9.txt");

// The element after a save and a load, as another run reads it.
QString storedAndReadBack(const QString &fileName, QString *shown, QString *bytes)
{
    XmlDocument document;
    document.appendTop(QStringLiteral("Corpus"))
        .appendChild(QStringLiteral("CorpusItem"))
        .setFileName(QStringLiteral("FileName"), fileName);
    const XmlDocument read = XmlDocument::fromBytes(document.toBytes(), QStringLiteral("w.twf"));
    const XmlElement &item = read.root().child(0).child(0);
    *shown = item.readText(QStringLiteral("FileName"));
    *bytes = item.readText(QStringLiteral("FileNameBytes"));
    return item.readFileName(QStringLiteral("FileName"));
}

} // namespace

TEST(XmlFileName, AValidNameIsStoredAsBeforeAndOneWithOtherBytesComesBackExactly)
{
    QString shown;
    QString bytes;
    // The literal "%E9" must come back as typed: with no FileNameBytes stored, nothing in the name
    // may be taken for an escaped byte.
    const QString valid = QStringLiteral("/corp/caf\u00E9 %E9.txt");
    EXPECT_EQ(storedAndReadBack(valid, &shown, &bytes), valid);
    EXPECT_EQ(shown, valid);
    EXPECT_EQ(bytes, QString());

    EXPECT_EQ(storedAndReadBack(kLatin1Name, &shown, &bytes), kLatin1Name);
    EXPECT_EQ(shown, QStringLiteral("/corp/caf\uFFFD.txt"));
    EXPECT_EQ(bytes, QStringLiteral("/corp/caf%E9.txt"));
}

// A name changed by hand, or by a build that knows only FileName, is the one meant.
TEST(XmlFileName, ANameEditedSinceWinsOverItsStaleBytes)
{
    XmlElement item(QStringLiteral("CorpusItem"));
    item.setFileName(QStringLiteral("FileName"), kLatin1Name);
    // Setting the attribute directly leaves FileNameBytes from the call above, still describing
    // the old name.
    item.setAttribute(QStringLiteral("FileName"), QStringLiteral("/corp/other.txt"));
    EXPECT_EQ(item.readFileName(QStringLiteral("FileName")), QStringLiteral("/corp/other.txt"));

    item.setFileName(QStringLiteral("FileName"), kLatin1Name);
    item.setFileName(QStringLiteral("FileName"), QStringLiteral("/corp/valid.txt"));
    EXPECT_FALSE(item.hasAttribute(QStringLiteral("FileNameBytes")));
}
