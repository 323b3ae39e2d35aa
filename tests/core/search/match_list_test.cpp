#include "core/search/bin.h"
#include "core/search/match_list.h"
#include "core/search/unit_percent.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

TMatch matchAt(int line)
{
    TMatch match;
    match.WordsFromBeginning = line;
    match.BeginOffest = 100 * line;
    match.EndOffset = 100 * line + 4;
    match.LineNo = line;
    return match;
}

std::vector<int> linesOf(const MatchList &list)
{
    std::vector<int> lines;
    for (const TMatch &match : list)
        lines.push_back(match.LineNo);
    return lines;
}

// Record i has LineNo firstLine + i; at level 2 its WordsFromBeginning is 10 * i, in a
// unit of 50 words.
std::shared_ptr<MatchTable> tableOfFive(int firstLine = 0)
{
    auto table = std::make_shared<MatchTable>(MatchTable::Layout::Units);
    for (int i = 0; i < 5; ++i) {
        table->appendOccurrence(10 * i, 10 * i + 2, 0, false, firstLine + i);
        table->setPosition(i, 2, 10 * i, 1);
    }
    table->setUnit(0, 5, 2, 50, 1);
    return table;
}

std::shared_ptr<PackedColumn> recordsOf(std::initializer_list<int> records)
{
    auto column = std::make_shared<PackedColumn>();
    for (const int record : records)
        column->set(column->size(), record);
    return column;
}

std::shared_ptr<MatchStore> storeOf(const std::shared_ptr<MatchTable> &table)
{
    auto store = std::make_shared<MatchStore>();
    store->appendRun(table, 0, table->size());
    return store;
}

// What TMatch::CopyTo copies.
std::vector<qint64> fieldsOf(const TMatch &match)
{
    return {match.WordsFromBeginning, match.SentecesFromBeginning, match.WordsFromEnd, match.SentecesFromEnd,
            match.Percent, match.BeginOffest, match.EndOffset, match.FileNameIndex, match.isUnicode,
            match.LineNo, match.Tag};
}

} // namespace

TEST(MatchList, ViewReadsTheListedRecordsAtItsLevel)
{
    const MatchList view(storeOf(tableOfFive()), 2, recordsOf({4, 1, 3, 0}), 1, 2);

    ASSERT_EQ(view.size(), 2);
    EXPECT_EQ(linesOf(view), (std::vector<int>{1, 3}));
    EXPECT_EQ(view.at(1).WordsFromBeginning, 30);
    EXPECT_EQ(view.at(1).Percent, PercentOfPosition(30, 50));
    EXPECT_EQ(view.at(1).SentecesFromEnd, 1);
    EXPECT_EQ(view.at(1).EndOffset, 32);
    EXPECT_THROW(view.at(2), std::out_of_range);
    EXPECT_THROW(view.at(-1), std::out_of_range);
}

// A bin and its copies share one table until one of them changes; the change never
// shows in the others.
TEST(MatchList, ChangingACopyLeavesTheOthersAlone)
{
    TBin bin;
    for (int line = 1; line <= 3; ++line)
        bin.AddMatch(matchAt(line));
    TBin copy;
    bin.CopyTo(copy);
    TBin copyOfCopy;
    copy.CopyTo(copyOfCopy);

    copy.AddMatch(matchAt(4));
    bin.DeleteMatch(0);
    copyOfCopy.SetMatch(2, matchAt(9));

    EXPECT_EQ(linesOf(bin.Matches()), (std::vector<int>{2, 3}));
    EXPECT_EQ(linesOf(copy.Matches()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(linesOf(copyOfCopy.Matches()), (std::vector<int>{1, 2, 9}));
    EXPECT_THROW(bin.DeleteMatch(2), std::out_of_range);
    EXPECT_THROW(bin.SetMatch(-1, matchAt(1)), std::out_of_range);
}

TEST(MatchList, ViewGivenMatchesGetsItsOwnTable)
{
    const std::shared_ptr<MatchTable> table = tableOfFive();
    MatchList view(storeOf(table), 2, recordsOf({1, 2, 3}), 0, 3);
    MatchList other = view;

    view.append(matchAt(7));

    EXPECT_EQ(linesOf(view), (std::vector<int>{1, 2, 3, 7}));
    EXPECT_EQ(view.at(0).WordsFromBeginning, 10) << "read at the view's level before the change";
    EXPECT_EQ(linesOf(other), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table->size(), 5);
}

// Whatever a match holds of what a copy keeps comes back from a bin as it went in.
TEST(MatchList, KeepsEveryFieldACopyKeepsAtItsExtremes)
{
    constexpr int IntMax = std::numeric_limits<int>::max();
    constexpr int IntMin = std::numeric_limits<int>::min();
    TMatch wide;
    wide.WordsFromBeginning = IntMax;
    wide.SentecesFromBeginning = IntMin;
    wide.WordsFromEnd = -1;
    wide.SentecesFromEnd = IntMax;
    wide.Percent = 100;
    wide.BeginOffest = std::numeric_limits<qint64>::max();
    wide.EndOffset = std::numeric_limits<qint64>::min();
    wide.FileNameIndex = IntMax;
    wide.isUnicode = true;
    wide.LineNo = IntMin;
    wide.Tag = -7;
    wide.OriOrder = 5;

    TBin bin;
    bin.AddMatch(TMatch());
    bin.AddMatch(wide);
    const TMatch back = bin.GetMatch(1);

    EXPECT_EQ(fieldsOf(back), fieldsOf(wide.CreateCopy()));
    EXPECT_EQ(back.OriOrder, 0);
    EXPECT_EQ(bin.GetMatch(0).BeginOffest, 0);
}

// The walks of a search write to tables of their own; the store numbers each file's
// records in corpus order, whichever table holds them.
TEST(MatchStore, NumbersRunsOfSeveralTablesInTheOrderGiven)
{
    const std::shared_ptr<MatchTable> one = tableOfFive();
    const std::shared_ptr<MatchTable> two = tableOfFive(100);
    MatchStore store;
    store.appendRun(two, 3, 2);   // file 1 was walked by the second table
    store.appendRun(one, 0, 2);   // file 2 by the first
    store.appendRun(two, 0, 0);   // file 3 has no matches
    store.appendRun(one, 2, 3);   // file 4 follows file 2 in the first table

    ASSERT_EQ(store.size(), 7);
    std::vector<int> lines;
    for (qsizetype record = 0; record < store.size(); ++record)
        lines.push_back(store.match(record, 0).LineNo);
    EXPECT_EQ(lines, (std::vector<int>{103, 104, 0, 1, 2, 3, 4}));
    EXPECT_EQ(store.match(6, 2).WordsFromBeginning, 40);
}
