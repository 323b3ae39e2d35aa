#pragma once
// MatchStore: the records of a search's matches, numbered 0, 1, 2, ... in the order of
// the corpus, whichever walk found them. The walks of a search write their records to
// tables of their own (match_table.h), one file after another; each file's records are
// then one run of one table, and the store numbers the runs in corpus order without
// copying a record. A store is read-only once the search has made it: the bin sets of
// the search and the documents showing them share it.

#include "core/search/match_table.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class MatchStore {
public:
    MatchStore() = default;
    MatchStore(const MatchStore &) = delete;
    MatchStore &operator=(const MatchStore &) = delete;

    // Gives the next `count` numbers to records `first` ... of `table`.
    void appendRun(const std::shared_ptr<const MatchTable> &table, qsizetype first, qsizetype count);
    qsizetype size() const { return FSize; }

    // The record numbered `record` (0 .. size() - 1) as the distribution of `level` sees it.
    TMatch match(qsizetype record, int level) const;

private:
    struct Run {
        qsizetype start;   // number of its first record
        const MatchTable *table;
        qsizetype first;   // its first record in the table
    };

    std::vector<std::shared_ptr<const MatchTable>> FTables;
    std::vector<Run> FRuns;
    qsizetype FSize = 0;
};
