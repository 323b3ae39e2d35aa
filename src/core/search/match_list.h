#pragma once
// MatchList: the matches of one bin, read as TMatch values built from a MatchTable.
//
// After a search a list is a view: a column of record numbers (or a range of
// consecutive records) of the search's table, read at the level of its distribution.
// Every bin set of the search and every document showing one shares that table and
// those numbers read-only; copying a list copies two pointers and two numbers.
//
// Changing a list (append, replace, erase) first gives it a table of its own unless
// it already has one that nothing else shares (copy on write), so a change never shows
// in another list, and a list filled match by match appends in place.

#include "core/search/match_table.h"

#include <QtGlobal>

#include <iterator>
#include <memory>

class MatchList {
public:
    MatchList() = default;
    // `count` matches of `table` at `level`: the records records[first] ... when
    // `records` is given, the records first ... otherwise.
    MatchList(std::shared_ptr<const MatchTable> table, int level, std::shared_ptr<const PackedColumn> records,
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
    TMatch matchAt(qsizetype index) const { return FTable->match(recordOf(index), FLevel); }
    qsizetype recordOf(qsizetype index) const { return FRecords ? FRecords->at(FFirst + index) : FFirst + index; }
    void checkIndex(qsizetype index) const;
    // A table only this list reads and that holds exactly its matches, at level 0.
    MatchTable &ownTable();
    // A new table of this list's matches, leaving out the one at `skipped` (-1: none).
    void copyToOwnTable(qsizetype skipped);

    std::shared_ptr<const MatchTable> FTable;
    std::shared_ptr<const PackedColumn> FRecords;
    qsizetype FFirst = 0;
    qsizetype FCount = 0;
    int FLevel = 0;
    // FTable was made by a list for its own matches (this one, or one it was copied
    // from), so it may be appended to once nothing else shares it.
    bool FOwnTable = false;
};
