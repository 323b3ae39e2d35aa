/*
 * Checks the tests for text typed as bin counts: CheckPositions for the grammar of a position
 * list, IsPositionList for grammar and length together, and IsPercentBinCount for a whole number
 * from 1 to 100. Each takes text and answers yes or no.
 */
#include "core/dialogs/bin_count_checks.h"

#include "support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(CheckPositions, AcceptsTheGrammarThatBinSetsRead)
{
    const struct {
        const char *text;
        bool accepted;
    } rows[] = {
        {"1 2 Other 1# #", true}, {"other", true}, {"OTHER", true}, {"#", true}, {"0#", true},
        {"3   4", true}, {" 7 ", true}, {"0", true}, {"+3", true},
        {"", false}, {"   ", false}, {"\t \n", false}, {"1,2", false}, {"##", false}, {"-1", false},
        {"x#", false}, {"1#2", false}, {"1\t2", false}, {"Others", false}, {"1 2 x", false},
        {"99999999999", false},   // does not fit the number a bin holds
    };
    // The text is printed in quotes, so that a failing row of blanks can be seen.
    for (const auto &row : rows)
        EXPECT_EQ(CheckPositions(QString::fromUtf8(row.text)), row.accepted) << '"' << row.text << '"';
}

TEST(BinCountChecks, PercentBinsAreWholeNumbersFromOneToAHundred)
{
    const struct {
        const char *text;
        bool accepted;
    } rows[] = {
        {"0", false}, {"1", true}, {"3", true}, {"100", true}, {"101", false}, {"2000000000", false},
        {"-3", false}, {"", false}, {"three", false}, {" 3", false}, {"3.0", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(IsPercentBinCount(QString::fromUtf8(row.text)), row.accepted) << '"' << row.text << '"';
}

TEST(BinCountChecks, PositionListsHoldAtMostTenThousandPositions)
{
    // The same position repeated fills the list exactly to its bound, so repeats are allowed; one
    // more entry goes over it.
    const QString atBound = QStringList(MaxPositionBins, QStringLiteral("1")).join(QLatin1Char(' '));
    EXPECT_TRUE(IsPositionList(atBound));
    EXPECT_FALSE(IsPositionList(atBound + QStringLiteral(" #")));
    EXPECT_TRUE(CheckPositions(atBound + QStringLiteral(" #")));  // the grammar alone has no bound
    // Far below the bound, so it is the grammar that refuses this one.
    EXPECT_FALSE(IsPositionList(QStringLiteral("1 x")));
}

} // namespace
