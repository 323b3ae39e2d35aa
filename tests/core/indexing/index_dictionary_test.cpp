/*
 * Checks a table that gives each pair of word and part of speech a number and lists the pairs in
 * sorted order. Numbers follow the order of adding, while the listing is ordinal by word and then
 * by part of speech. Pairs go in through AddWordOnce, which looks for the pair first, or AddWord,
 * which does not, and IndexByWord finds them again. A long random run sets the look-ups against
 * the listing, and the last test ties stored numbers to a revision value.
 */
#include "core/indexing/index_dictionary.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <algorithm>

TEST(IndexDictionary, SamePairSameNumberOtherPartOfSpeechOtherEntry)
{
    TIndexDictionary dictionary;
    const int dog = dictionary.AddWordOnce(u"DOG", u"NN1");
    const int dogVerb = dictionary.AddWordOnce(u"DOG", u"VVB");
    // An empty part of speech is a value of its own, not a wildcard, so this makes a third entry.
    const int bare = dictionary.AddWordOnce(u"DOG", u"");
    EXPECT_EQ(dictionary.AddWordOnce(u"DOG", u"NN1"), dog);
    EXPECT_EQ(dictionary.ItemsCount(), 3);
    EXPECT_NE(dog, dogVerb);
    EXPECT_EQ(dictionary.IndexByWord(u"DOG", u"NN1"), dog);
    EXPECT_EQ(dictionary.IndexByWord(u"DOG", u"VVB"), dogVerb);
    EXPECT_EQ(dictionary.IndexByWord(u"DOG", u""), bare);
    EXPECT_EQ(dictionary.IndexByWord(u"dog", u"NN1"), -1) << "texts are compared exactly";
    EXPECT_EQ(dictionary.ItemByIndex(dogVerb).sPOS, QStringLiteral("VVB"));
    EXPECT_EQ(dictionary.ItemByIndex(dog).Data, nullptr);
    // Numbers 0 to 2 are in use, so 3 is the first one past the end.
    EXPECT_THROW(dictionary.ItemByIndex(3), std::out_of_range);
}

TEST(IndexDictionary, EntryOrderIsOrdinalByWordThenPartOfSpeech)
{
    TIndexDictionary dictionary;
    for (const char16_t *word : {u"b", u"B", u"a", u"ab", u"\u00e9", u"A"})
        dictionary.AddWordOnce(word, u"");
    dictionary.AddWordOnce(u"a", u"Z");
    dictionary.AddWordOnce(u"a", u"Y");
    EXPECT_EQ(dictionary.SortedToString(), QString::fromUtf16(u"A/ B/ a/ a/Y a/Z ab/ b/ \u00e9/ "));
    EXPECT_EQ(dictionary.ItemByIndex(0).sWord, QStringLiteral("b")) << "numbers follow entry order";
}

// The hash beside the sorted list must answer as the binary search does, also while
// new entries are waiting to be merged into the order.
TEST(IndexDictionary, LookUpsAgreeWithTheSortedListOverManyWords)
{
    TIndexDictionary dictionary;
    // The fixed seed gives the same run each time; 3,000 draws from 6,000 possible pairs bring
    // both new pairs and repeats.
    QRandomGenerator random(7);
    QStringList added;
    for (int i = 0; i < 3000; ++i) {
        const QString word = QString::number(random.bounded(2000), 36);
        const QString pos = QString::number(random.bounded(3));
        const int number = dictionary.AddWordOnce(word, pos);
        // The newest number alone does not prove a new pair: drawing the last added pair again
        // returns it too, so the list is searched as well.
        if (number == dictionary.ItemsCount() - 1 && !added.contains(word + u'/' + pos))
            added << word + u'/' + pos;
        ASSERT_EQ(dictionary.IndexByWord(word, pos), number) << word.toStdString();
        if (i % 500 == 0)
            dictionary.SortedToString();  // merge in the middle of the run
    }
    ASSERT_EQ(dictionary.ItemsCount(), added.size());
    // Base 36 words hold only digits and lower-case letters, so neither the space nor the slash
    // can split a word.
    QStringList sorted = dictionary.SortedToString().split(u' ', Qt::SkipEmptyParts);
    QStringList expected = added;
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        const QStringList x = a.split(u'/'), y = b.split(u'/');
        return x[0] != y[0] ? x[0] < y[0] : x[1] < y[1];
    });
    EXPECT_EQ(sorted, expected);
}

TEST(IndexDictionary, AddWordAddsAgainWithoutLooking)
{
    TIndexDictionary dictionary;
    const int first = dictionary.AddWord(u"X", u"");
    dictionary.AddWord(u"Y", u"");
    const int second = dictionary.AddWord(u"X", u"");
    EXPECT_NE(first, second);
    const int found = dictionary.IndexByWord(u"X", u"");
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(dictionary.SortedToString(), QStringLiteral("X/ X/ Y/ "));
    dictionary.ClearItems();
    EXPECT_EQ(dictionary.ItemsCount(), 0);
    EXPECT_EQ(dictionary.IndexByWord(u"X", u""), -1);
}

// Word numbers kept beside other tables hold exactly as long as the revision does.
TEST(IndexDictionary, RevisionChangesWhenANumberMayChange)
{
    TIndexDictionary dictionary;
    const quint64 start = dictionary.Revision();
    EXPECT_NE(TIndexDictionary().Revision(), start) << "another dictionary";
    // Starts false, so the check below can pass only if AddWordOnce has set it.
    bool settled = false;
    dictionary.AddWordOnce(u"X", u"", &settled);
    dictionary.AddWordOnce(u"Y", u"", &settled);
    EXPECT_TRUE(settled);
    EXPECT_EQ(dictionary.Revision(), start) << "new pairs";
    dictionary.AddWord(u"X", u"");
    const quint64 afterDuplicate = dictionary.Revision();
    EXPECT_NE(afterDuplicate, start) << "a pair stored twice";
    dictionary.AddWordOnce(u"X", u"", &settled);
    EXPECT_FALSE(settled) << "the sorted list decides between the two";
    dictionary.ClearItems();
    EXPECT_NE(dictionary.Revision(), afterDuplicate) << "emptied";
}
