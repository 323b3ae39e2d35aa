/*
 * Moves a list from a shared view to a table of its own when it is changed. Each change passes
 * through copyToOwnTable unless the list already holds an unshared table, and reads go through
 * matchAt in either state.
 */
#include "core/search/match_list.h"

#include <stdexcept>
#include <string>

MatchList::MatchList(std::shared_ptr<const MatchStore> store, int level, std::shared_ptr<const PackedColumn> records,
                     qsizetype first, qsizetype count)
    : FStore(std::move(store)), FRecords(std::move(records)), FFirst(first), FLevel(level), FCount(count)
{
}

void MatchList::checkIndex(qsizetype index) const
{
    if (index < 0 || index >= FCount)
        throw std::out_of_range("match " + std::to_string(index) + " of a bin of " + std::to_string(FCount));
}

TMatch MatchList::at(qsizetype index) const
{
    checkIndex(index);
    return matchAt(index);
}

void MatchList::append(const TMatch &match)
{
    ownTable().append(match, 0);
    ++FCount;
}

void MatchList::replace(qsizetype index, const TMatch &match)
{
    checkIndex(index);
    ownTable().replace(index, match, 0);
}

void MatchList::erase(qsizetype index)
{
    checkIndex(index);
    // Copies even when the table is unshared, as the records after the erased one must move down
    // by one.
    copyToOwnTable(index);
}

MatchTable &MatchList::ownTable()
{
    if (!FOwn || FOwn.use_count() != 1)
        copyToOwnTable(-1);
    return *FOwn;
}

void MatchList::copyToOwnTable(qsizetype skipped)
{
    auto table = std::make_shared<MatchTable>();
    for (qsizetype i = 0; i < FCount; ++i)
        if (i != skipped)
            table->append(matchAt(i), 0);
    // The members change only after the loop, since matchAt still reads the old table or the view
    // through them.
    FCount = table->size();
    FOwn = std::move(table);
    FStore.reset();
    FRecords.reset();
    FFirst = 0;
    FLevel = 0;
}
