// Labels, titles and the mean and median of a distribution.
#include "core/results/bin_frequencies.h"
#include "core/results/bin_label.h"
#include "core/results/results_document.h"
#include "core/results/results_titles.h"
#include "core/results/bin_set_builder.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// For a position n from the end the label is n - 1 followed by "#"; for 1 and below the number is
// dropped, so 0 gives "#" and not "-1#".
TEST(BinLabel, OneLabelPerBinType)
{
    struct Case {
        const char *name;
        BinSpec bin;
        const char *label;
    };
    const Case cases[] = {
        {"percentage", {btPrecentage, 33, 66, 0}, "33% - 66%"},
        {"percentage from zero", {btPrecentage, 0, 33, 0}, "0% - 33%"},
        {"first", {btPosFromBegin, 1, -1, 0}, "1"},
        {"second", {btPosFromBegin, 2, -1, 0}, "2"},
        {"other", {btOther, -1, -1, 0}, "P"},
        {"last", {btPosFromEnd, 1, -1, 0}, "#"},
        {"last but one", {btPosFromEnd, 2, -1, 0}, "1#"},
        {"last but two", {btPosFromEnd, 3, -1, 0}, "2#"},
        {"from end below one", {btPosFromEnd, 0, -1, 0}, "#"},
    };
    // Every case gets a set of its own with a single bin, so no neighbouring bin can influence the
    // label.
    for (const Case &c : cases)
        EXPECT_EQ(BinLabel(makeBinSet({c.bin}).GetBin(0)), QString::fromUtf8(c.label)) << c.name;
}

// Only percentage against any other type matters: positions from the beginning, from the end and
// Other share one wording. In a sentence the counted unit is the word, in the larger kinds the
// sentence.
TEST(ResultsTitles, AxisTitleFollowsTheFirstBinAndTheKind)
{
    struct Case {
        TBinSetKind kind;
        TBinType firstBin;
        const char *title;
    };
    const Case cases[] = {
        {bskSentence, btPrecentage, "% of sentence"},
        {bskPargraph, btPrecentage, "% of paragraph"},
        {bskSection, btPrecentage, "% of section"},
        {bskText, btPrecentage, "% of text"},
        {bskSentence, btPosFromBegin, "position of word in sentence"},
        {bskPargraph, btOther, "position of sentence in paragraph"},
        {bskSection, btPosFromEnd, "position of sentence in section"},
        {bskText, btPosFromBegin, "position of sentence in text"},
    };
    for (const Case &c : cases) {
        // A later bin of another type does not change the title.
        TBinSet set = makeBinSet({{c.firstBin, 1, 50, 0}, {btOther, -1, -1, 0}});
        // Set by hand, since the builder is given only bins.
        set.Kind = c.kind;
        EXPECT_EQ(ResultsAxisTitle(set), QString::fromLatin1(c.title)) << c.title;
    }
}

// The section and text phrases are independent: an empty name drops its whole " of ..." phrase,
// and when both are given the section comes first.
TEST(ResultsTitles, TitleNamesPatternKindSectionAndText)
{
    struct Case {
        TBinSetKind kind;
        const char *section;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {bskSentence, "", "", "\"wal*\" distribution in sentences"},
        {bskPargraph, "", "", "\"wal*\" distribution in paragraphs"},
        {bskSection, "", "", "\"wal*\" distribution in sections"},
        {bskText, "", "", "\"wal*\" distribution in text(s)"},
        {bskSentence, "", "b.txt", "\"wal*\" distribution in sentences of \"b.txt\" text"},
        {bskText, "Intro", "", "\"wal*\" distribution in text(s) of \"Intro\" section"},
        {bskSection, "Intro", "b.txt",
         "\"wal*\" distribution in sections of \"Intro\" section of \"b.txt\" text"},
    };
    for (const Case &c : cases) {
        // Left without bins on purpose: the title is built from the kind and the names alone.
        TBinSet set;
        set.Kind = c.kind;
        set.Pattern = QStringLiteral("wal*");
        set.SectionName = QString::fromLatin1(c.section);
        set.TextName = QString::fromLatin1(c.text);
        EXPECT_EQ(ResultsTitle(set), QString::fromLatin1(c.title)) << c.title;
    }
}

// Figures carry at most three significant digits: 10 / 3 becomes 3.33, and 7000 / 3 = 2333.33 no
// longer fits and turns into 2.33E+003, with an exponent of at least three digits. Trailing zeros
// are dropped, so the median 2000 reads 2E+003. An even number of bins averages the middle pair:
// 1, 3, 5, 7 gives (3 + 5) / 2 = 4.
TEST(BinFrequencies, MeanAndMedianOfCounts)
{
    struct Case {
        const char *name;
        std::vector<int> counts;
        const char *line;
    };
    const Case cases[] = {
        {"even, unsorted", {5, 1, 3, 7}, "Mean: 4 Median: 4"},
        {"odd", {2, 9, 4}, "Mean: 5 Median: 4"},
        {"half", {1, 2}, "Mean: 1.5 Median: 1.5"},
        {"descending pair", {4, 3}, "Mean: 3.5 Median: 3.5"},
        {"single zero", {0}, "Mean: 0 Median: 0"},
        {"thirds", {10, 0, 0}, "Mean: 3.33 Median: 0"},
        {"large", {1000, 2000, 4000}, "Mean: 2.33E+003 Median: 2E+003"},
    };
    for (const Case &c : cases) {
        const auto document = TResultsDocument::CreateFromBinSet(binSetWithCounts(c.counts),
                                                                 QStringLiteral("."));
        // A set without bins would yield null here, so each list of counts needs at least one
        // entry.
        ASSERT_TRUE(document) << c.name;
        EXPECT_EQ(document->MeanMedianLine(), QString::fromLatin1(c.line)) << c.name;
    }
}

// The median needs sorted counts, but the bins stand in the order of the chart and must not be
// moved. Sorted 1, 3, 5 gives 3, while the first bin still counts 5.
TEST(BinFrequencies, MedianLeavesTheBinOrderAlone)
{
    const TBinSet set = binSetWithCounts({5, 1, 3});
    EXPECT_EQ(CalcMedian(set), 3);
    EXPECT_EQ(set.GetBin(0).Count(), 5);
    // No bins give 0 instead of reading a middle element that does not exist.
    EXPECT_EQ(CalcMedian(TBinSet()), 0);
}

}  // namespace
