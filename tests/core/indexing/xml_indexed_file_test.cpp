// XML corpus files indexed through TIndexedFile, as the program does it.
#include "core/indexing/indexed_file.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/xml_test_files.h"
#include "indexing_test_support.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Pure ASCII, with the one accented letter written as a reference, so an index in this string plus
// 1 is the position in the 8-bit file and in the UTF-16 copy alike.
const QString Corpus = QStringLiteral(
    "<Text>\r\n<Section n=\"1\"><Paragraph>\r\n<Sentence><word word=\"The\" pos=\"AT0\"/> "
    "<word word=\"d&#246;g\" pos=\"NN1\"/></Sentence>\r\n</Paragraph></Section>\r\n"
    "<Section><Paragraph><Sentence><word word=\"Runs\" pos=\"VVZ\"/></Sentence></Paragraph></Section></Text>");

class XmlIndexedFileTest : public ::testing::Test {
protected:
    void SetUp() override { appSettings().SetDefaults(); }
    void TearDown() override { appSettings().SetDefaults(); }

    QTemporaryDir dir;
};

TEST_F(XmlIndexedFileTest, Utf16AndEightBitCopiesGiveTheSameIndex)
{
    TIndexedFile eightBit;
    // Setting the name already indexes the file; no separate call is needed before the results are
    // read.
    eightBit.SetFileName(writeTestFile(dir, QStringLiteral("a.xml"), Corpus.toUtf8()));
    TIndexedFile utf16;
    // The mixed-case extension checks that letter case does not matter when the file is recognised
    // as XML.
    utf16.SetFileName(writeTestFile(dir, QStringLiteral("b.XmL"), utf16LeFile(Corpus)));

    ASSERT_TRUE(eightBit.Parced());
    ASSERT_TRUE(utf16.Parced());
    EXPECT_FALSE(eightBit.FileIsUnicode);
    EXPECT_TRUE(utf16.FileIsUnicode);
    const std::vector<TIndexItem> items = indexItemsOf(eightBit);
    EXPECT_TRUE(items == indexItemsOf(utf16));
    // Three words, two sentence, two paragraph and two section boundaries.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(qint64(items[0].LocationStart), Corpus.indexOf(QStringLiteral("<word")) + 1);
    // indexOf gives the index of the slash; one more reaches the ">" and another turns the index
    // into a position counted from 1.
    EXPECT_EQ(qint64(items[0].LocationEnd), Corpus.indexOf(QStringLiteral("/> ")) + 2);

    eightBit.PrepareIndexBuffer();
    EXPECT_EQ(eightBit.IndexedDataToString(),
              QString::fromUtf8(" THE(AT0) D\u00D6G(NN1) <SENT> <PARA> <SECT> RUNS(VVZ) <SENT> <PARA> <SECT>"));
    eightBit.FreeIndexBuffer();
    EXPECT_EQ(eightBit.GetSectionName(0), QStringLiteral("Section"));
    EXPECT_EQ(eightBit.GetSectionName(1), QStringLiteral("Section"));
    // The entry after the last section exists but has no name.
    EXPECT_EQ(eightBit.GetSectionName(2), QString());
}

// Regression: the index of a file that no longer parses must not survive re-indexing.
TEST_F(XmlIndexedFileTest, UnreadableFileLeavesNoIndex)
{
    const QString path = writeTestFile(dir, QStringLiteral("c.xml"), Corpus.toUtf8());
    TIndexedFile file;
    file.SetFileName(path);
    // The number of the last item, not how many there are: the nine items of Corpus give 8, and an
    // empty index gives -1.
    ASSERT_EQ(file.IndexedItemsCount(), 8);

    writeTestFile(dir, QStringLiteral("c.xml"), "<Text><Section>cut off");
    try {
        file.ParceIt();
        FAIL() << "no error";
    } catch (const XmlError &e) {
        // The document has 22 characters, so the error is placed at column 23, just behind its
        // end.
        EXPECT_EQ(e.message(), path + ":1:23: no element found");
    }
    EXPECT_FALSE(file.Parced());
    EXPECT_EQ(file.IndexedItemsCount(), -1);
    // Preparing the buffer does not raise an error although there is no index; the first move in
    // it does.
    file.PrepareIndexBuffer();
    EXPECT_THROW(file.iMoveToBegining(), FileError);
    file.FreeIndexBuffer();
}

// More items than the in-memory window holds: the index is written out in halves.
TEST_F(XmlIndexedFileTest, LargeCorpusKeepsEveryItemInOrder)
{
    // Only 100 different words are used, so it is the number of items that is large, not the
    // vocabulary.
    constexpr int Words = 70000;
    QByteArray text = "<Sentence>";
    for (int i = 0; i < Words; ++i)
        text += "<word word=\"w" + QByteArray::number(i % 100) + "\"/>";
    text += "</Sentence>";
    TIndexedFile file;
    file.SetFileName(writeTestFile(dir, QStringLiteral("big.xml"), text));
    const std::vector<TIndexItem> items = indexItemsOf(file);
    ASSERT_EQ(items.size(), size_t(Words) + 1);
    const qint64 lastWordStart = text.lastIndexOf("<word") + 1;
    EXPECT_EQ(qint64(items[Words - 1].LocationStart), lastWordStart);
    // The last word element ends right before "</Sentence>", so its last position is the size less
    // those 11 characters.
    EXPECT_EQ(qint64(items[Words - 1].LocationEnd), text.size() - qint64(strlen("</Sentence>")));
    EXPECT_EQ(items[Words].ItemType, iitSentDelimiter);
}

// Keeps the last range and value it was given, so a test sees where the progress ended, not the
// steps on the way.
class CountingProgress : public ProgressSink {
public:
    void setTextRange(double, double max) override { range = max; }
    void setTextValue(double value) override { last = value; }
    void processEvents() override { ++events; }
    double range = 0;
    double last = 0;
    int events = 0;
};

TEST_F(XmlIndexedFileTest, ProgressFollowsTheBytesRead)
{
    CountingProgress progress;
    TIndexedFile file;
    // Has to be set before SetFileName(), which does the indexing.
    file.ProgressForm = &progress;
    file.SetFileName(writeTestFile(dir, QStringLiteral("d.xml"), Corpus.toUtf8()));
    // The range is the size in bytes of the file, and the last value has to reach it exactly.
    EXPECT_EQ(progress.range, double(Corpus.toUtf8().size()));
    EXPECT_EQ(progress.last, progress.range);
    EXPECT_GE(progress.events, 1);
}

} // namespace
