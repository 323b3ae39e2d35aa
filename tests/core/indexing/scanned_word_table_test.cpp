#include "core/indexing/scanned_word_table.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

int findPair(const ScannedWordTable &table, QStringView word, QStringView pos)
{
    quint32 hash = 0;
    return table.find(word, pos, hash);
}

void storePair(ScannedWordTable &table, QStringView word, QStringView pos, int number)
{
    quint32 hash = 0;
    ASSERT_EQ(table.find(word, pos, hash), -1) << word.toString().toStdString();
    table.store(word, pos, hash, number);
}

// Enough pairs to make the table grow several times: every one is still found.
TEST(ScannedWordTable, KeepsEveryPairAsItGrows)
{
    ScannedWordTable table;
    const QString tag = QStringLiteral("NN");
    for (int i = 0; i < 20000; ++i)
        storePair(table, QString::number(i), tag, i);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(findPair(table, QString::number(i), tag), i) << i;
    EXPECT_EQ(findPair(table, QStringLiteral("20000"), tag), -1);
    EXPECT_EQ(findPair(table, QStringLiteral("7"), QStringLiteral("VB")), -1);
}

// "ab"/"c" and "a"/"bc" hold the same characters, split differently.
TEST(ScannedWordTable, WordAndPartOfSpeechAreTold)
{
    ScannedWordTable table;
    storePair(table, u"ab", u"c", 1);
    EXPECT_EQ(findPair(table, u"a", u"bc"), -1);
    EXPECT_EQ(findPair(table, u"abc", u""), -1);
    EXPECT_EQ(findPair(table, u"ab", u"c"), 1);
}

TEST(ScannedWordTable, PairsTooLongToHoldAreNotStored)
{
    ScannedWordTable table;
    const QString longWord(ScannedWordTable::kMaxChars, QLatin1Char('x'));
    storePair(table, longWord, u"", 1);
    EXPECT_EQ(findPair(table, longWord, u""), 1);
    storePair(table, longWord, u"y", 2);
    EXPECT_EQ(findPair(table, longWord, u"y"), -1);
}

} // namespace
