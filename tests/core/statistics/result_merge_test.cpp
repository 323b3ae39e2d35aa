// Distributions summed from the JSON of searches over parts of a corpus.

#include "core/common/errors.h"
#include "core/statistics/result_merge.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Builds one part's sums over two percentage bins, so observed must hold exactly two counts. The
// title, the bins and the baseline are the same in every call, which makes two results mergeable
// unless a test alters one of them.
TDistributionSums sums(std::vector<qint64> observed, std::vector<TextShare> parts)
{
    TDistributionSums sums;
    sums.title = QStringLiteral("\"the\" distribution in sentences");
    sums.axisTitle = QStringLiteral("% of sentence");
    sums.scope.kind = bskSentence;
    sums.bins = {{btPrecentage, 0, 50}, {btPrecentage, 51, 100}};
    sums.observed = std::move(observed);
    sums.baseline = {100, 300};
    // The first total is derived from the bins, 3 + 1 = 4 for {3, 1}, and the 400 words agree with
    // the baseline of 100 + 300. The last total is the number of texts, so it has to be read
    // before parts is moved from on the next line.
    sums.totals = {sums.observed[0] + sums.observed[1], 400, 20, 4, 1, qint64(parts.size())};
    sums.parts = std::move(parts);
    return sums;
}

} // namespace

// Each of the six totals is added in its own place: 4 + 2 matches, 400 + 400 words, and 1 + 1
// texts at the end.
TEST(ResultMerge, SumsAreAddedBinByBinAndTheTextsFollowInPartOrder)
{
    TDistributionSums merged = sums({3, 1}, {{QStringLiteral("a.txt"), 400, 4}});
    AddDistributionSums(merged, sums({0, 2}, {{QStringLiteral("b.txt"), 400, 2}}));

    EXPECT_EQ(merged.observed, (std::vector<qint64>{3, 3}));
    EXPECT_EQ(merged.baseline, (std::vector<qint64>{200, 600}));
    EXPECT_EQ(merged.totals, (std::array<qint64, 6>{6, 800, 40, 8, 2, 2}));
    ASSERT_EQ(merged.parts.size(), 2u);
    EXPECT_EQ(merged.parts[0].name, "a.txt");
    EXPECT_EQ(merged.parts[1].name, "b.txt");
}

TEST(ResultMerge, AnotherDistributionIsNotAdded)
{
    // The two differ just in the upper bound of the last bin, 100 against 99. The title is the
    // same, so the message names the same distribution twice, and its doubled quotes come from the
    // quotes inside the title.
    TDistributionSums merged = sums({3, 1}, {});
    TDistributionSums other = sums({1, 1}, {});
    other.bins[1] = {btPrecentage, 51, 99};
    try {
        AddDistributionSums(merged, other);
        FAIL() << "added";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), "its distribution \"\"the\" distribution in sentences\" is not \"\"the\" "
                                   "distribution in sentences\" with the same bins");
    }
    // The refusal comes before anything is added, so the sums merged so far are still usable.
    EXPECT_EQ(merged.observed, (std::vector<qint64>{3, 1}));
}

// Regression guard: the merged bins held a record per match, so merging the parts of a
// frequent word in a large corpus took as much memory as searching it on one machine.
TEST(ResultMerge, ABinOfABillionMatchesTakesNoRecordPerMatch)
{
    // The counts 1,000,000,000 and 7 must come back as row frequencies and as their sum,
    // 1,000,000,007, although the sums carry no texts at all.
    const std::unique_ptr<TResultsDocument> document = DocumentFromSums(sums({1'000'000'000, 7}, {}));
    ASSERT_EQ(document->RowCount(), 2);
    EXPECT_EQ(document->RowFrequency(0), 1'000'000'000);
    EXPECT_EQ(document->RowFrequency(1), 7);
    EXPECT_EQ(document->SavedBinSet().TotalMatches, 1'000'000'007);
    EXPECT_EQ(document->Title, "\"the\" distribution in sentences");
    EXPECT_EQ(document->TotalsLine1(), "Total Corpus/Results: Matches: 1000000007; Words: 400;");
}

// The sums hold 64-bit counts, so a count of 3,000,000,000 can be merged and is refused when the
// document is made from it. The billion in the test above still fits.
TEST(ResultMerge, ASumBeyondWhatADistributionHoldsIsRefused)
{
    try {
        DocumentFromSums(sums({3'000'000'000, 0}, {}));
        FAIL() << "made";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), "a merged count (3000000000) is more than a distribution can hold");
    }
}
