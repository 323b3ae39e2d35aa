// The test of homogeneity computed by hand. The p-values of df 1 and 2 come from the
// closed forms of the chi-square survival function (erfc(sqrt(x/2)), exp(-x/2)), so
// they check the distribution without using it.

#include "core/comparison/comparison_table.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ComparisonTable table(std::vector<ComparisonGroup> groups, QStringList labels = {"1", "2", "P"})
{
    ComparisonTable t;
    t.labels = std::move(labels);
    t.groups = std::move(groups);
    return CompareGroups(std::move(t));
}

void expectCells(const std::vector<std::vector<std::optional<double>>> &actual,
                 const std::vector<std::vector<std::optional<double>>> &wanted, const char *what)
{
    ASSERT_EQ(actual.size(), wanted.size()) << what;
    for (size_t group = 0; group < wanted.size(); ++group) {
        ASSERT_EQ(actual[group].size(), wanted[group].size()) << what << " of group " << group;
        for (size_t bin = 0; bin < wanted[group].size(); ++bin) {
            SCOPED_TRACE(testing::Message() << what << " of group " << group << ", bin " << bin);
            ASSERT_EQ(actual[group][bin].has_value(), wanted[group][bin].has_value());
            if (wanted[group][bin]) {
                EXPECT_NEAR(*actual[group][bin], *wanted[group][bin], 1e-12);
            }
        }
    }
}

} // namespace

// Two groups, three bins. Rows 50 and 30, columns 40, 20, 20, n = 80.
// E: 50 * (40, 20, 20) / 80 = 25, 12.5, 12.5 and 30 * (40, 20, 20) / 80 = 15, 7.5, 7.5.
// Chi-square 5^2/25 + 2.5^2/12.5 * 2 + 5^2/15 + 2.5^2/7.5 * 2 = 1 + 1 + 5/3 + 5/3 = 16/3.
// df (2 - 1)(3 - 1) = 2; V = sqrt(16/3 / (80 * 1)) = sqrt(1/15).
// Adjusted residuals: 5 / sqrt(25 * (1 - 50/80) * (1 - 40/80)) = 5 / sqrt(4.6875),
// -2.5 / sqrt(12.5 * 0.375 * 0.75) = -2.5 / sqrt(3.515625) = -4/3; the second row
// mirrors the first, as it must with two groups.
TEST(ComparisonTable, ComputesTheTestOfHomogeneityByHand)
{
    const ComparisonTable t = table({{"learned", {30, 10, 10}, 52, 10000}, {"fiction", {10, 10, 10}, 30, 40000}});
    ASSERT_TRUE(t.notDefined.isEmpty()) << t.notDefined.toStdString();
    EXPECT_EQ(t.matchesInBins, 80);
    expectCells(t.shares, {{60.0, 20.0, 20.0}, {100.0 / 3, 100.0 / 3, 100.0 / 3}}, "share");
    ASSERT_EQ(t.perMillion.size(), 2u);
    EXPECT_DOUBLE_EQ(*t.perMillion[0], 5200);  // all 52 matches, 2 of them in no bin
    EXPECT_DOUBLE_EQ(*t.perMillion[1], 750);
    expectCells(t.expected, {{25.0, 12.5, 12.5}, {15.0, 7.5, 7.5}}, "expected");
    const double first = 5 / std::sqrt(4.6875);
    expectCells(t.adjustedResiduals, {{first, -4.0 / 3, -4.0 / 3}, {-first, 4.0 / 3, 4.0 / 3}}, "residual");
    EXPECT_NEAR(*t.chiSquare, 16.0 / 3, 1e-12);
    EXPECT_EQ(t.df, 2);
    EXPECT_NEAR(*t.p, std::exp(-8.0 / 3), 1e-12);
    EXPECT_NEAR(*t.cramersV, std::sqrt(1.0 / 15), 1e-12);
}

// A group without matches and a bin without matches take no part: the test is that of
// the 2 x 2 table {6, 2; 2, 6}. n = 16, E = 4 everywhere, chi-square 4 * 2^2/4 = 4,
// df 1, p erfc(sqrt 2), V = sqrt(4/16) = 0.5; adjusted residual 2 / sqrt(4 * 0.5 * 0.5) = 2.
TEST(ComparisonTable, LeavesGroupsAndBinsWithoutMatchesOutOfTheTest)
{
    const ComparisonTable t = table({{"a", {6, 0, 2}, 8, 100}, {"empty", {0, 0, 0}, 0, 0}, {"b", {2, 0, 6}, 8, 100}});
    ASSERT_TRUE(t.notDefined.isEmpty()) << t.notDefined.toStdString();
    EXPECT_EQ(t.df, 1);
    EXPECT_NEAR(*t.chiSquare, 4, 1e-12);
    EXPECT_NEAR(*t.p, std::erfc(std::sqrt(2.0)), 1e-12);
    EXPECT_NEAR(*t.cramersV, 0.5, 1e-12);
    expectCells(t.expected, {{4.0, 0.0, 4.0}, {0.0, 0.0, 0.0}, {4.0, 0.0, 4.0}}, "expected");
    expectCells(t.adjustedResiduals, {{2.0, {}, -2.0}, {{}, {}, {}}, {-2.0, {}, 2.0}}, "residual");
    expectCells(t.shares, {{75.0, 0.0, 25.0}, {{}, {}, {}}, {25.0, 0.0, 75.0}}, "share");
    EXPECT_FALSE(t.perMillion[1].has_value());
}

TEST(ComparisonTable, SaysWhyTheTestIsNotDefined)
{
    const struct {
        const char *row;
        std::vector<ComparisonGroup> groups;
        QStringList labels;
        const char *reason;
    } cases[] = {
        {"one group", {{"a", {3, 4, 5}, 12, 90}}, {"1", "2", "P"}, "one group"},
        {"no matches", {{"a", {0, 0, 0}, 0, 90}, {"b", {0, 0, 0}, 0, 80}}, {"1", "2", "P"}, "no matches in the bins"},
        {"one group with matches", {{"a", {3, 4, 5}, 12, 90}, {"b", {0, 0, 0}, 0, 80}}, {"1", "2", "P"},
         "only one group has matches in the bins"},
        {"one bin", {{"a", {3}, 3, 90}, {"b", {4}, 4, 80}}, {"0% - 100%"}, "one bin"},
        {"matches in one bin", {{"a", {0, 3, 0}, 3, 90}, {"b", {0, 4, 0}, 4, 80}}, {"1", "2", "P"},
         "the matches fall into one bin only"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const ComparisonTable t = table(c.groups, c.labels);
        EXPECT_EQ(t.notDefined, QString::fromLatin1(c.reason));
        EXPECT_FALSE(t.chiSquare || t.p || t.cramersV);
    }
}

// With one group holding every match, E (1 - r/n) is 0: a residual of no spread is no number.
TEST(ComparisonTable, GivesNoResidualWhereTheCellCannotVary)
{
    const ComparisonTable t = table({{"a", {3, 4, 5}, 12, 90}, {"b", {0, 0, 0}, 0, 80}});
    expectCells(t.expected, {{3.0, 4.0, 5.0}, {0.0, 0.0, 0.0}}, "expected");
    expectCells(t.adjustedResiduals, {{{}, {}, {}}, {{}, {}, {}}}, "residual");
}
