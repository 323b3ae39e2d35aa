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
// sets it made; the documents that show those bin sets share it. Such a table keeps, per
// level, the size of each occurrence's unit (words and sentences), written once when the
// unit closes, and works out the places from the unit's end and the Percent from them
// (Layout::Units). A bin that is given matches one by one (AddMatch) keeps a small table
// of its own that holds each match's fields as given, at level 0 (Layout::Matches).

#include "core/search/match.h"
#include "core/search/packed_column.h"

#include <array>

class MatchTable {
public:
    static constexpr int Levels = 4;
    // The level of sentences (bskSentence), whose place from the end counts words.
    static constexpr int SentenceLevel = 0;

    enum class Layout { Matches, Units };

    explicit MatchTable(Layout layout = Layout::Matches) : FLayout(layout) {}
    MatchTable(const MatchTable &) = delete;
    MatchTable &operator=(const MatchTable &) = delete;

    qsizetype size() const { return FSize; }

    // The match as the distribution of `level` sees it (OriOrder 0).
    TMatch match(qsizetype index, int level) const;
    // Appends a record holding what TMatch::CopyTo copies, at `level` (Layout::Matches).
    void append(const TMatch &match, int level);
    // Replaces a record by `match`, at `level` (Layout::Matches).
    void replace(qsizetype index, const TMatch &match, int level);

    // ---- Written by the search walk (Layout::Units) ----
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
    // The records from `first` to `last` - 1 lie in a unit of `level` that closed with
    // `words` words and `sentences` sentences.
    void setUnit(qsizetype first, qsizetype last, int level, qint64 words, int sentences)
    {
        LevelColumns &columns = FLevels[size_t(level)];
        for (qsizetype index = first; index < last; ++index)
            columns.unitWords.set(index, words);
        if (level != SentenceLevel)
            for (qsizetype index = first; index < last; ++index)
                columns.unitSentences.set(index, sentences);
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
        PackedColumn unitWords;
        PackedColumn unitSentences;
    };
    void write(qsizetype index, const TMatch &match, int level);
    template <typename Table, typename Visit>
    static void forEachColumn(Table &table, Visit visit);

    Layout FLayout;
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
