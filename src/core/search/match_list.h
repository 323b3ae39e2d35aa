#pragma once
// MatchList: the matches of one bin, read as TMatch values built from match records.
//
// After a search a list is a view: a column of record numbers of the search's
// MatchStore, read at the level of its distribution. Every bin set of the search and
// every document showing one shares that store and those numbers read-only; copying a
// list copies two pointers and a few numbers.
//
// Changing a list (append, replace, erase) first gives it a table of its own unless
// it already has one that nothing else shares (copy on write), so a change never shows
// in another list, and a list filled match by match appends in place.

#include "core/search/match_store.h"

#include <QtGlobal>

#include <iterator>
#include <memory>

class MatchList {
public:
    MatchList() = default;
    // `count` matches of `store` at `level`: the records numbered records[first] ....
    MatchList(std::shared_ptr<const MatchStore> store, int level, std::shared_ptr<const PackedColumn> records,
              qsizetype first, qsizetype count);

    qsizetype size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    // Throws std::out_of_range outside 0 .. size() - 1.
    TMatch at(qsizetype index) const;

    void append(const TMatch &match);
    // Both throw std::out_of_range outside 0 .. size() - 1.
    void replace(qsizetype index, const TMatch &match);
    void erase(qsizetype index);
    void clear() { *this = MatchList(); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TMatch;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = TMatch;

        const_iterator() = default;
        const_iterator(const MatchList *list, qsizetype index) : FList(list), FIndex(index) {}
        TMatch operator*() const { return FList->matchAt(FIndex); }
        const_iterator &operator++()
        {
            ++FIndex;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++FIndex;
            return before;
        }
        bool operator==(const const_iterator &other) const { return FIndex == other.FIndex; }

    private:
        const MatchList *FList = nullptr;
        qsizetype FIndex = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, FCount}; }

private:
    TMatch matchAt(qsizetype index) const
    {
        return FOwn ? FOwn->match(index, 0) : FStore->match(FRecords->at(FFirst + index), FLevel);
    }
    void checkIndex(qsizetype index) const;
    // A table only this list reads and that holds exactly its matches, at level 0.
    MatchTable &ownTable();
    // A new table of this list's matches, leaving out the one at `skipped` (-1: none).
    void copyToOwnTable(qsizetype skipped);

    // A view: the store, the column of record numbers and where the list begins in it.
    std::shared_ptr<const MatchStore> FStore;
    std::shared_ptr<const PackedColumn> FRecords;
    qsizetype FFirst = 0;
    int FLevel = 0;
    // A list given its matches one by one: its own table (shared by copies of the list
    // until one of them changes).
    std::shared_ptr<MatchTable> FOwn;
    qsizetype FCount = 0;
};
