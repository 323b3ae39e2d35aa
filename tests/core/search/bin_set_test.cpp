/*
 * Checks how a set of bins is made, filled and copied. Bins come either from a number of
 * percentage ranges or from a list of position tokens, and each preparation replaces the bins
 * before it. A match is then put into at most one bin, chosen by its percentage or by its word or
 * sentence positions, with a global setting deciding which end is tried first. Tests that place
 * matches therefore reset the shared settings before and after. Copying takes over the bins and
 * totals but leaves the target's own description alone.
 */
#include "core/common/errors.h"
#include "core/search/bin_set.h"
#include "core/settings/app_settings.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both ends belong to the range. The defaulted comparison makes whole lists comparable with ==.
struct Range {
    int from;
    int to;
    friend bool operator==(const Range &, const Range &) = default;
};

std::vector<Range> percentageRanges(int number)
{
    TBinSet set;
    set.PreparePercentageBins(number);
    std::vector<Range> ranges;
    for (const TBin &bin : set.BinList()) {
        EXPECT_EQ(bin.BinType, btPrecentage);
        ranges.push_back({bin.ValFrom, bin.ValTo});
    }
    return ranges;
}

// Bin i of n ends at 100 * i / n, rounded with ties going to the even number, and the next one
// starts one higher. For eight bins 12.5 becomes 12 but 37.5 becomes 38, so the ranges are not all
// equally long.
TEST(PercentageBins, RoundTiesToEvenExactly)
{
    struct Row {
        int number;
        std::vector<Range> ranges;
    };
    const std::vector<Row> rows = {
        {1, {{0, 100}}},
        {3, {{0, 33}, {34, 67}, {68, 100}}},
        {8, {{0, 12}, {13, 25}, {26, 38}, {39, 50}, {51, 62}, {63, 75}, {76, 88}, {89, 100}}},
        // 3 x 100/24 is exactly 12.5: a floating-point product would round it up to 13.
        {24, {{0, 4}, {5, 8}, {9, 12}}},
    };
    for (const Row &row : rows) {
        std::vector<Range> got = percentageRanges(row.number);
        // A row may list only the first few ranges, as the one for 24 does, so the result is cut
        // to that length. The minimum keeps a result that is too short from being padded, and it
        // then fails the comparison.
        got.resize(std::min(got.size(), row.ranges.size()));
        EXPECT_TRUE(got == row.ranges) << "Number " << row.number;
    }
    // The bin before ends at 100 * 23 / 24 = 95.83, rounded to 96, so the last one starts at 97.
    EXPECT_EQ(percentageRanges(24).back(), (Range{97, 100}));
}

TEST(PositionBins, TokensBecomeBinsInOrder)
{
    TBinSet set;
    // Gives the set bins to lose: the position list has to replace these three, not add to them.
    set.PreparePercentageBins(3);
    // The largest "n#" stays the last position an int holds instead of overflowing.
    set.PrepareBinsFromString(QStringLiteral("  1 2   Other 1# #  0 oTHer 12# 2147483647#"));
    // In "n#" the number tells how many follow, so the stored position is n + 1: "12#" is 13 and
    // "#" alone is 1. Other is recognised in any mix of capitals and has no position, hence -1. A
    // plain 0 is accepted as it stands.
    const std::vector<std::pair<TBinType, int>> expected = {
        {btPosFromBegin, 1}, {btPosFromBegin, 2}, {btOther, -1}, {btPosFromEnd, 2},
        {btPosFromEnd, 1},   {btPosFromBegin, 0}, {btOther, -1}, {btPosFromEnd, 13},
        {btPosFromEnd, 2147483647},
    };
    // ASSERT because both lists are read by the same index below.
    ASSERT_EQ(set.Count(), int(expected.size()));
    for (int i = 0; i < set.Count(); ++i) {
        EXPECT_EQ(set.GetBin(i).BinType, expected[size_t(i)].first) << "token " << i;
        EXPECT_EQ(set.GetBin(i).ValFrom, expected[size_t(i)].second) << "token " << i;
    }
}

TEST(PositionBins, TokenThatIsNotANumberIsAConversionError)
{
    for (const QString &text : {QStringLiteral("1 x #"), QStringLiteral("##"), QStringLiteral("1 2a#")}) {
        TBinSet set;
        try {
            set.PrepareBinsFromString(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ConversionError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("is not a bin position"))) << error.what();
        }
        // The "1" ahead of the bad token was valid, yet no bin of it may remain: a failed list
        // leaves the set empty, not half filled.
        EXPECT_EQ(set.Count(), 0) << text.toStdString();
    }
}

// The preferred direction is a global setting, so it is put back before each test and again after
// it, even when a test ends early on a failed ASSERT.
class Placing : public ::testing::Test {
protected:
    void SetUp() override { appSettings().SetDefaults(); }
    void TearDown() override { appSettings().SetDefaults(); }
};

// Where a match lands: the index of the bin holding it, or -1.
int placedBin(const TBinSet &set)
{
    int found = -1;
    for (int i = 0; i < set.Count(); ++i) {
        if (set.GetBin(i).Count() == 0)
            continue;
        // One match is placed per set in these tests, so a second bin with content means it was
        // counted twice.
        EXPECT_EQ(found, -1) << "the match was placed twice";
        found = i;
    }
    return found;
}

TEST_F(Placing, PositionAndOtherBins)
{
    struct Row {
        const char *name;
        const char *positions;
        bool forward;
        int fromBeginning;
        int fromEnd;
        int expectedBin;
    };
    // Bins of the preferred direction are tried first and those of the other direction next; an
    // Other bin takes only what is left. A one-word sentence is both first and last, so the
    // preference decides between "1" and "#". With "1 2 #" the third and last word misses both
    // forward bins and is found by the second pass.
    const Row rows[] = {
        {"one-word sentence, forward", "1 #", true, 1, 1, 0},
        {"one-word sentence, backward", "1 #", false, 1, 1, 1},
        {"word 5 of 9 fits no bin", "1 2", true, 5, 5, -1},
        {"second Other bin wins", "Other 1 other", true, 3, 2, 2},
        {"first of 4 words, forward", "1 3#", true, 1, 4, 0},
        {"first of 4 words, backward", "1 3#", false, 1, 4, 1},
        {"second pass takes the other direction", "1 2 #", true, 3, 1, 2},
        {"second pass, backward", "2# 1", false, 1, 7, 1},
        {"default list, middle word", "1 2 Other 1# #", true, 3, 3, 2},
    };
    for (const Row &row : rows) {
        appSettings().soForwardBinsPreffered = row.forward;
        // The same positions are tried as words and as sentences; the flag chooses which pair of
        // members is filled here and which pair the set reads.
        for (bool useSentences : {false, true}) {
            TMatch match;
            (useSentences ? match.SentecesFromBeginning : match.WordsFromBeginning) = row.fromBeginning;
            (useSentences ? match.SentecesFromEnd : match.WordsFromEnd) = row.fromEnd;
            // The other level's numbers must not be consulted.
            (useSentences ? match.WordsFromBeginning : match.SentecesFromBeginning) = 99;
            (useSentences ? match.WordsFromEnd : match.SentecesFromEnd) = 99;
            // A new set for each placement, so a match from the previous round cannot be taken for
            // this one.
            TBinSet set;
            set.PrepareBinsFromString(QString::fromLatin1(row.positions));
            // The return value tells whether a bin was found. With no fitting bin and no Other, as
            // for word 5 of 9 in "1 2", it is false and the match is dropped.
            EXPECT_EQ(set.PlaceMatchIntoCorespodingBin(match, useSentences), row.expectedBin >= 0) << row.name;
            EXPECT_EQ(placedBin(set), row.expectedBin) << row.name << (useSentences ? " (sentences)" : " (words)");
        }
    }
}

// The three ranges are 0 to 33, 34 to 67 and 68 to 100. The rows stand on both sides of each
// border, where a bound treated as exclusive would lose the match or shift it.
TEST_F(Placing, PercentageEdges)
{
    const std::pair<int, int> rows[] = {{1, 0}, {33, 0}, {34, 1}, {67, 1}, {68, 2}, {100, 2}};
    for (const auto &[percent, expectedBin] : rows) {
        TBinSet set;
        set.PreparePercentageBins(3);
        TMatch match;
        match.Percent = percent;
        set.PlaceMatchIntoCorespodingBin(match, false);
        EXPECT_EQ(placedBin(set), expectedBin) << "Percent " << percent;
    }
}

TEST_F(Placing, StoresACopy)
{
    TBinSet set;
    set.PreparePercentageBins(1);
    TMatch match;
    match.Percent = 50;
    match.BeginOffest = 7;
    set.PlaceMatchIntoCorespodingBin(match, false);
    // Changed after placing: a bin that merely referred to the caller's match would now show 8.
    match.BeginOffest = 8;
    ASSERT_EQ(set.GetBin(0).Count(), 1);
    EXPECT_EQ(set.GetBin(0).GetMatch(0).BeginOffest, 7);
}

// Separates what is copied from what is not: bins, their matches and the seven totals go over,
// while kind, pattern, section and text name stay the target's own.
TEST(BinSetCopy, DeepCopyOfBinsAndTotalsOnly)
{
    TBinSet source;
    source.PrepareBinsFromString(QStringLiteral("1 #"));
    TMatch match;
    match.WordsFromBeginning = 1;
    match.LineNo = 4;
    match.Tag = 9;
    match.OriOrder = 3;
    source.GetBin(0).AddMatch(match);
    // Seven different values, so that two totals swapped in the copy would be noticed.
    source.TotalWords = 1;
    source.TotalSentences = 2;
    source.TotalParagraphs = 3;
    source.TotalSections = 4;
    source.TotalFiles = 5;
    source.TotalMatches = 6;
    source.TotalTexts = 7;
    source.Kind = bskText;
    source.Pattern = QStringLiteral("p");

    TBinSet target;
    // Eight bins to begin with, so a copy that appended would end with ten instead of two.
    target.PreparePercentageBins(8);
    target.Kind = bskSection;
    target.Pattern = QStringLiteral("kept");
    target.SectionName = QStringLiteral("s");
    target.TextName = QStringLiteral("t");
    source.CopyTo(target);
    TMatch changed = source.GetBin(0).GetMatch(0);
    changed.LineNo = 5;
    source.GetBin(0).SetMatch(0, changed);

    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.GetBin(1).BinType, btPosFromEnd);
    const TMatch copy = target.GetBin(0).GetMatch(0);
    EXPECT_EQ(copy.LineNo, 4);
    EXPECT_EQ(copy.Tag, 9);
    // The one member of the match that is not carried over: it was 3 in the source and starts
    // again from 0, while the tag beside it is kept.
    EXPECT_EQ(copy.OriOrder, 0);
    EXPECT_EQ(std::vector<int>({target.TotalWords, target.TotalSentences, target.TotalParagraphs,
                                target.TotalSections, target.TotalFiles, target.TotalMatches, target.TotalTexts}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(target.Kind, bskSection);
    EXPECT_EQ(target.Pattern, QStringLiteral("kept"));
    EXPECT_EQ(target.SectionName, QStringLiteral("s"));
    EXPECT_EQ(target.TextName, QStringLiteral("t"));
}

} // namespace
