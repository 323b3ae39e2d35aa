#pragma once
// MatchTable: the matches of a search, one record per occurrence, numbered from 0 in
// the order the walk found them. A record holds what every distribution shares (the
// file offsets, the file, the line) once, and for each of the four kinds of unit
// (sentence, paragraph, section, text: the TBinSetKind values, called levels here)
// the positions of the occurrence in its unit. Bins do not hold matches; they hold
// numbers of records of a table (MatchList), and a match is built from its record on
// demand, as a TMatch value.
//
// The fields are kept in packed columns (packed_column.h), so a record of a search
// takes a few dozen bytes for all four levels together, and a field nobody writes (a
// level that is not computed, the Tag) takes nothing.
//
// A search writes its table while it walks and hands it over, read-only, to the bin
// sets it made; the documents that show those bin sets share it. A bin that is given
// matches one by one (AddMatch) keeps a small table of its own, at level 0.

#include "core/search/match.h"
#include "core/search/packed_column.h"

#include <array>

class MatchTable {
public:
    static constexpr int Levels = 4;
    // The level of sentences (bskSentence), whose place from the end counts words.
    static constexpr int SentenceLevel = 0;

    MatchTable() = default;
    MatchTable(const MatchTable &) = delete;
    MatchTable &operator=(const MatchTable &) = delete;

    qsizetype size() const { return FSize; }

    // The match as the distribution of `level` sees it (OriOrder 0).
    TMatch match(qsizetype index, int level) const;
    // Appends a record holding what TMatch::CopyTo copies, at `level`.
    void append(const TMatch &match, int level);
    // Replaces a record by `match`, at `level`.
    void replace(qsizetype index, const TMatch &match, int level);

    // ---- Written by the search walk ----
    // Appends a record for an occurrence; its positions are set with setPosition.
    void appendOccurrence(qint64 beginOffset, qint64 endOffset, int fileNameIndex, bool isUnicode, int lineNo)
    {
        FBeginOffset.set(FSize, beginOffset);
        FEndDistance.set(FSize, qint64(quint64(endOffset) - quint64(beginOffset)));
        FFileNameIndex.set(FSize, fileNameIndex);
        if (isUnicode)  // a value never written reads 0
            FUnicode.set(FSize, 1);
        FLineNo.set(FSize, lineNo);
        ++FSize;
    }
    void setPosition(qsizetype index, int level, int wordsFromBeginning, int sentencesFromBeginning)
    {
        FLevels[size_t(level)].wordsFromBeginning.set(index, wordsFromBeginning);
        if (sentencesFromBeginning != 0)  // a value never written reads 0
            FLevels[size_t(level)].sentencesFromBeginning.set(index, sentencesFromBeginning);
    }
    int wordsFromBeginning(qsizetype index, int level) const
    {
        return int(FLevels[size_t(level)].wordsFromBeginning.at(index));
    }
    int sentencesFromBeginning(qsizetype index, int level) const
    {
        return int(FLevels[size_t(level)].sentencesFromBeginning.at(index));
    }
    // The place counted from the unit's end (words in a sentence, sentences in the
    // other units) and the Percent, once the unit is closed.
    void setFromEndAndPercent(qsizetype index, int level, int fromEnd, int percent)
    {
        LevelColumns &columns = FLevels[size_t(level)];
        (level == SentenceLevel ? columns.wordsFromEnd : columns.sentencesFromEnd).set(index, fromEnd);
        columns.percent.set(index, percent);
    }
    // Forgets the records from `size` on.
    void truncate(qsizetype size);

    // The bytes the table holds on the heap, for measuring.
    qint64 memoryBytes() const;

private:
    struct LevelColumns {
        PackedColumn wordsFromBeginning;
        PackedColumn sentencesFromBeginning;
        PackedColumn wordsFromEnd;
        PackedColumn sentencesFromEnd;
        PackedColumn percent;
    };
    void write(qsizetype index, const TMatch &match, int level);
    template <typename Table, typename Visit>
    static void forEachColumn(Table &table, Visit visit);

    qsizetype FSize = 0;
    PackedColumn FBeginOffset;
    // EndOffset - BeginOffest in wrapping arithmetic: a few bytes for a match of a word
    // or two, and exact for any pair of offsets.
    PackedColumn FEndDistance;
    PackedColumn FFileNameIndex;
    PackedColumn FUnicode;
    PackedColumn FLineNo;
    PackedColumn FTag;
    std::array<LevelColumns, Levels> FLevels;
};
