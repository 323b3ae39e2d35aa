/*
 * Checks a hash table that maps a word and its part of speech to a number. Tests go through two
 * helpers: storePair first looks the pair up, expecting -1, and hands the same hash variable on to
 * store, while findPair looks up and drops the hash. Each test starts with its own empty table.
 */
#include "core/indexing/scanned_word_table.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

int findPair(const ScannedWordTable &table, QStringView word, QStringView pos)
{
    quint32 hash = 0;
    return table.find(word, pos, hash);
}

// The pair must be new: a failed ASSERT leaves this helper before store runs, but the calling test
// carries on.
void storePair(ScannedWordTable &table, QStringView word, QStringView pos, int number)
{
    quint32 hash = 0;
    ASSERT_EQ(table.find(word, pos, hash), -1) << word.toString().toStdString();
    table.store(word, pos, hash, number);
}

// Enough pairs to make the table grow several times: every one is still found, the
// short ones held in their slots and the long ones beside them.
TEST(ScannedWordTable, KeepsEveryPairAsItGrows)
{
    ScannedWordTable table;
    const QString tag = QStringLiteral("NN");
    const auto longWord = [](int i) { return QStringLiteral("long-%1-word").arg(i); };
    // Short words take numbers 0 to 19999 and long ones 20000 to 39999, so a mix-up between the
    // two kinds shows as a wrong number.
    for (int i = 0; i < 20000; ++i) {
        storePair(table, QString::number(i), tag, i);
        storePair(table, longWord(i), tag, 20000 + i);
    }
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(findPair(table, QString::number(i), tag), i) << i;
        ASSERT_EQ(findPair(table, longWord(i), tag), 20000 + i) << i;
    }
    EXPECT_EQ(findPair(table, QStringLiteral("20000"), tag), -1);
    EXPECT_EQ(findPair(table, QStringLiteral("7"), QStringLiteral("VB")), -1);
    EXPECT_EQ(findPair(table, longWord(7), QStringLiteral("VB")), -1);
}

TEST(ScannedWordTable, ClearForgetsEveryPair)
{
    ScannedWordTable table;
    storePair(table, u"dog", u"", 1);
    storePair(table, u"a-longer-word", u"NN", 2);
    table.clear();
    EXPECT_EQ(findPair(table, u"dog", u""), -1);
    EXPECT_EQ(findPair(table, u"a-longer-word", u"NN"), -1);
    // Storing 3 where 2 stood shows that the table works again after clear and that the old number
    // does not return.
    storePair(table, u"a-longer-word", u"NN", 3);
    EXPECT_EQ(findPair(table, u"a-longer-word", u"NN"), 3);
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

// The limit counts word and part of speech together: kMaxChars letters with no tag still fit, one
// more character in the tag does not, and store then leaves the pair out.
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
