// Files larger than the reader's buffer and the index window: every word must come
// back with the position a plain split of the bytes gives.
#include "indexing_test_support.h"
#include "support/qt_print.h"

#include <QRandomGenerator>

namespace {

struct ExpectedWord {
    QByteArray text;
    qint64 start;
};

// Exactly `bytes` bytes of words of random lengths (1 .. maxLength letters), each
// followed by one or two spaces (the end padded with spaces).
QByteArray randomWords(int bytes, int maxLength, quint32 seed, std::vector<ExpectedWord> &words)
{
    QRandomGenerator random(seed);
    QByteArray text;
    for (;;) {
        const int length = 1 + random.bounded(maxLength);
        if (text.size() + length + 1 > bytes)
            break;
        QByteArray word;
        for (int i = 0; i < length; ++i)
            word += char('a' + random.bounded(26));
        words.push_back({word.toUpper(), text.size() + 1});
        text += word + QByteArray(1 + random.bounded(2), ' ');
    }
    text = text.left(bytes);
    text += QByteArray(bytes - text.size(), ' ');
    return text;
}

// Compares the walk with the expected words; returns the first difference or "".
std::string compareWalk(TIndexedFile &file, const std::vector<ExpectedWord> &words)
{
    file.PrepareIndexBuffer();
    size_t n = 0;
    std::string difference;
    for (file.iMoveToBegining(); !file.iEOF() && difference.empty(); file.iStep(), ++n) {
        const TIndexItem item = file.iGetCurrIndexItem();
        if (n >= words.size()) {
            difference = "more items than words";
            break;
        }
        const QString word = indexDictionary().ItemByIndex(item.IndexID).sWord;
        const ExpectedWord &expected = words[n];
        if (item.ItemType != iitWord || word != QString::fromLatin1(expected.text)
            || item.LocationStart != expected.start
            || item.LocationEnd != expected.start + expected.text.size() - 1)
            difference = "item " + std::to_string(n) + ": " + word.toStdString() + "@"
                + std::to_string(item.LocationStart) + ", expected " + expected.text.toStdString() + "@"
                + std::to_string(expected.start);
    }
    file.FreeIndexBuffer();
    if (difference.empty() && n != words.size())
        difference = std::to_string(n) + " items for " + std::to_string(words.size()) + " words";
    return difference;
}

} // namespace

using LargeFileTest = IndexingTest;

TEST_F(LargeFileTest, WordsAcrossBufferSlidesAndIndexWindowsKeepTheirPositions)
{
    struct Case {
        const char *name;
        int bytes;
        int maxLength;
    };
    // Untagged words span just their word in both layouts; with tags after the word,
    // each word waits for the character after its delimiters.
    for (const bool tagsAfterWords : {false, true}) {
        appSettings().psOutsideOfWord = tagsAfterWords;
        // 10,240 bytes: the first read fills the buffer exactly, the slide reads nothing;
        // 10,000: the whole text in the first read, scanned past the slide point.
        for (const Case &row : {Case{"one buffer", 10240, 8}, Case{"one short buffer", 10000, 8},
                                Case{"several slides", 60000, 40},
                                Case{"more than one window", 500000, 3}}) {
            std::vector<ExpectedWord> words;
            const QByteArray text = randomWords(row.bytes, row.maxLength, 11, words);
            TIndexedFile file;
            file.SetFileName(writeFile(QStringLiteral("big.txt"), text));
            EXPECT_EQ(compareWalk(file, words), "") << row.name << " tags after words: " << tagsAfterWords;
            EXPECT_EQ(file.IndexedItemsCount(), qint64(words.size()) - 1) << row.name;
        }
    }
}

TEST_F(LargeFileTest, SeekingBackToASavedPositionGivesTheSavedItem)
{
    appSettings().psOutsideOfWord = false;
    std::vector<ExpectedWord> words;
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("big.txt"), randomWords(700000, 4, 5, words)));
    ASSERT_GT(words.size(), size_t(150000));
    file.PrepareIndexBuffer();
    file.iMoveToBegining();
    qint64 saved = -1;
    TIndexItem savedItem;
    while (!file.iEOF() && file.iGetCurPos() < 140000) {
        if (file.iGetCurPos() == 1000) {
            saved = file.iGetCurPos();
            savedItem = file.iGetCurrIndexItem();
        }
        file.iStep();
    }
    file.iSeek(saved);
    EXPECT_TRUE(file.iGetCurrIndexItem() == savedItem);
    EXPECT_EQ(file.iGetCurrIndexItem().LocationStart, words[1000].start);
    file.FreeIndexBuffer();
}

TEST_F(LargeFileTest, OneLongLineAndBinaryBytesEndInAnIndex)
{
    QRandomGenerator random(3);
    QByteArray binary(70000, '\0');
    for (char &c : binary)
        c = char(random.bounded(256));
    QByteArray longWords;
    while (longWords.size() < 100000)
        longWords += "word ";
    struct Case {
        const char *name;
        QByteArray text;
    };
    for (const Case &row : {Case{"one word of 100,000 characters", QByteArray(100000, 'x')},
                            Case{"one line of 100,000 characters", longWords.left(100000)},
                            Case{"binary", binary}}) {
        TIndexedFile file;
        file.SetFileName(writeFile(QStringLiteral("odd.bin"), row.text));
        ASSERT_TRUE(file.Parced()) << row.name;
        file.PrepareIndexBuffer();
        qint64 items = 0;
        for (file.iMoveToBegining(); !file.iEOF(); file.iStep(), ++items) {
            const TIndexItem item = file.iGetCurrIndexItem();
            ASSERT_GE(item.LocationStart, 1) << row.name;
            ASSERT_LE(item.LocationStart, row.text.size()) << row.name;
            ASSERT_LE(item.LocationEnd, row.text.size()) << row.name;
        }
        file.FreeIndexBuffer();
        EXPECT_EQ(items, file.IndexedItemsCount() + 1) << row.name;
        EXPECT_GT(items, 0) << row.name;
    }
}
