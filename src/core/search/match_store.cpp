#include "core/search/match_store.h"

#include <algorithm>

void MatchStore::appendRun(const std::shared_ptr<const MatchTable> &table, qsizetype first, qsizetype count)
{
    if (count <= 0)
        return;
    if (std::find(FTables.begin(), FTables.end(), table) == FTables.end())
        FTables.push_back(table);
    // A run that goes on where the last one ended is the same run: one walk's files in
    // a row make one.
    const bool continues = !FRuns.empty() && FRuns.back().table == table.get()
                           && FRuns.back().first + (FSize - FRuns.back().start) == first;
    if (!continues)
        FRuns.push_back({FSize, table.get(), first});
    FSize += count;
}

TMatch MatchStore::match(qsizetype record, int level) const
{
    auto run = FRuns.begin();
    if (FRuns.size() > 1)
        run = std::upper_bound(FRuns.begin(), FRuns.end(), record,
                               [](qsizetype value, const Run &r) { return value < r.start; })
              - 1;
    return run->table->match(run->first + (record - run->start), level);
}
