// DP and DPnorm computed by hand: s = a text's share of the words, v = its share of the
// matches, DP = sum |v - s| / 2, DPnorm = DP / (1 - smallest s).

#include "core/statistics/dispersion.h"

#include "core/search/bin_set.h"
#include "core/statistics/position_statistics.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Pairs words[i] with matches[i] in one TextShare per text, named t0.txt, t1.txt and so on. The
// loop is bounded by words alone, so matches must hold at least as many entries; two empty vectors
// give no texts at all.
std::vector<TextShare> parts(const std::vector<qint64> &words, const std::vector<qint64> &matches)
{
    std::vector<TextShare> result;
    for (size_t i = 0; i < words.size(); ++i)
        result.push_back({QStringLiteral("t%1.txt").arg(i), words[i], matches[i]});
    return result;
}

struct DispersionCase {
    const char *name;
    std::vector<qint64> words;
    std::vector<qint64> matches;
    // Texts that take part, not entries in the vectors: the last row lists three texts and expects
    // 2, since the empty one is left out.
    int texts;
    double dp;
    double dpNorm;
};

const DispersionCase DispersionCases[] = {
    // s = .5 .3 .2, v = .5 .5 0: (0 + .2 + .2) / 2 = .2; .2 / (1 - .2) = .25.
    {"uneven", {50, 30, 20}, {5, 5, 0}, 3, 0.2, 0.25},
    // s = v = .25 .75.
    {"as even as the sizes", {10, 30}, {1, 3}, 2, 0, 0},
    // s = .9 .1, v = 0 1: (.9 + .9) / 2 = .9; .9 / (1 - .1) = 1.
    {"all in the smallest text", {90, 10}, {0, 4}, 2, 0.9, 1},
    // The empty text takes no part: s = v = .5 .5.
    {"a text without words or matches", {0, 10, 10}, {0, 1, 1}, 2, 0, 0},
};

TEST(Dispersion, ComputesDpByHand)
{
    for (const DispersionCase &c : DispersionCases) {
        SCOPED_TRACE(c.name);
        const Dispersion dispersion = ComputeDispersion(parts(c.words, c.matches));
        // An ASSERT, because the lines below dereference optionals that are empty when a reason is
        // given. It leaves the whole test, so later rows do not run.
        ASSERT_TRUE(dispersion.notDefined.isEmpty()) << dispersion.notDefined.toStdString();
        EXPECT_EQ(dispersion.texts, c.texts);
        EXPECT_NEAR(*dispersion.dp, c.dp, 1e-12);
        EXPECT_NEAR(*dispersion.dpNorm, c.dpNorm, 1e-12);
    }
}

TEST(Dispersion, SaysWhatIsNotDefinedInsteadOfANumber)
{
    struct Case {
        const char *name;
        std::vector<qint64> words;
        std::vector<qint64> matches;
        const char *reason;
    };
    // The rows also fix which reason wins: with no texts at all the missing matches are reported,
    // not the lack of a second text, and with two wordless texts that hold matches the missing
    // words are.
    const Case cases[] = {
        {"no matches", {10, 20}, {0, 0}, NoTextMatchesReason},
        {"one text", {100}, {3}, OneTextReason},
        {"one text with words", {100, 0}, {3, 0}, OneTextReason},
        {"no texts", {}, {}, NoTextMatchesReason},
        {"matches but no words", {0, 0}, {1, 2}, NoWordsReason},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Dispersion dispersion = ComputeDispersion(parts(c.words, c.matches));
        EXPECT_EQ(dispersion.notDefined, QString::fromLatin1(c.reason));
        // Must be empty rather than 0, because 0 is a real result: matches spread exactly as the
        // sizes.
        EXPECT_FALSE(dispersion.dp.has_value());
        EXPECT_FALSE(dispersion.dpNorm.has_value());
    }
}

TEST(Dispersion, OfABinSetWithoutBaselineIsNotDefined)
{
    TBinSet set;
    set.PreparePercentageBins(2);
    // These parts alone would give a DP, yet the set still counts as having no baseline while
    // binWords is empty.
    set.Baseline.parts = parts({10, 30}, {1, 3});
    EXPECT_EQ(ComputeDispersion(set).notDefined, QString::fromLatin1(NoBaselineReason));
    // One count per bin, 40 words in all like the parts. Now s = v = .25 .75, so DP is 0.
    set.Baseline.binWords = {20, 20};
    EXPECT_DOUBLE_EQ(*ComputeDispersion(set).dp, 0);
}

} // namespace
