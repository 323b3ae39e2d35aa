/*
 * Turns matches into column entries and back. A table in the Matches layout returns the end
 * positions and percent it was given; one in the Units layout derives them from the unit's size at
 * each read. Columns may be shorter than the table, because fields that were not written read as
 * 0, so truncating has to cut every column.
 */
#include "core/search/match_table.h"

#include "core/search/unit_percent.h"

namespace {

// Unsigned subtraction wraps where a signed one could overflow; match() adds the distance back the
// same way. Offsets 100 and 104 store 4, and 100 + 4 gives 104 again.
qint64 distance(qint64 from, qint64 to)
{
    return qint64(quint64(to) - quint64(from));
}

} // namespace

TMatch MatchTable::match(qsizetype index, int level) const
{
    const LevelColumns &columns = FLevels[size_t(level)];
    TMatch match;
    match.BeginOffest = FBeginOffset.at(index);
    match.EndOffset = qint64(quint64(match.BeginOffest) + quint64(FEndDistance.at(index)));
    match.FileNameIndex = int(FFileNameIndex.at(index));
    match.isUnicode = FUnicode.at(index) != 0;
    match.LineNo = int(FLineNo.at(index));
    match.Tag = int(FTag.at(index));
    match.WordsFromBeginning = int(columns.wordsFromBeginning.at(index));
    match.SentecesFromBeginning = int(columns.sentencesFromBeginning.at(index));
    if (FLayout == Layout::Units) {
        // The places from the end count from 1: word 3 of a 10-word sentence gets 10 - 3 + 1 = 8,
        // and word 10 gets 1. Only one of the two is set here; the other keeps its default 0.
        const qint64 unitWords = columns.unitWords.at(index);
        if (level == SentenceLevel)
            match.WordsFromEnd = int(unitWords) - match.WordsFromBeginning + 1;
        else
            match.SentecesFromEnd = int(columns.unitSentences.at(index)) - match.SentecesFromBeginning + 1;
        match.Percent = PercentOfPosition(match.WordsFromBeginning, unitWords);
        return match;
    }
    match.WordsFromEnd = int(columns.wordsFromEnd.at(index));
    match.SentecesFromEnd = int(columns.sentencesFromEnd.at(index));
    match.Percent = int(columns.percent.at(index));
    return match;
}

void MatchTable::append(const TMatch &match, int level)
{
    write(FSize, match, level);
    ++FSize;
}

void MatchTable::replace(qsizetype index, const TMatch &match, int level)
{
    write(index, match, level);
}

void MatchTable::write(qsizetype index, const TMatch &match, int level)
{
    // Positions go to this level alone; the record's entries at the other levels stay unchanged.
    LevelColumns &columns = FLevels[size_t(level)];
    FBeginOffset.set(index, match.BeginOffest);
    FEndDistance.set(index, distance(match.BeginOffest, match.EndOffset));
    FFileNameIndex.set(index, match.FileNameIndex);
    // The 0 is written too, since replace() may be overwriting a record that held 1.
    FUnicode.set(index, match.isUnicode ? 1 : 0);
    FLineNo.set(index, match.LineNo);
    FTag.set(index, match.Tag);
    columns.wordsFromBeginning.set(index, match.WordsFromBeginning);
    columns.sentencesFromBeginning.set(index, match.SentecesFromBeginning);
    columns.wordsFromEnd.set(index, match.WordsFromEnd);
    columns.sentencesFromEnd.set(index, match.SentecesFromEnd);
    columns.percent.set(index, match.Percent);
}

template <typename Table, typename Visit>
void MatchTable::forEachColumn(Table &table, Visit visit)
{
    // A column added to the table must be listed here or in the loop below, or truncate() and
    // memoryBytes() will miss it. Table is deduced as const or not, so both can share the list.
    for (auto *column : {&table.FBeginOffset, &table.FEndDistance, &table.FFileNameIndex, &table.FUnicode,
                         &table.FLineNo, &table.FTag})
        visit(*column);
    for (auto &columns : table.FLevels)
        for (auto *column : {&columns.wordsFromBeginning, &columns.sentencesFromBeginning, &columns.wordsFromEnd,
                             &columns.sentencesFromEnd, &columns.percent, &columns.unitWords,
                             &columns.unitSentences})
            visit(*column);
}

void MatchTable::truncate(qsizetype size)
{
    if (size >= FSize)
        return;
    FSize = size;
    // Values past the new end must go: appendOccurrence and setPosition skip writing zeros, so a
    // leftover value would show up in the next record with that number.
    forEachColumn(*this, [size](PackedColumn &column) { column.truncate(size); });
}

qint64 MatchTable::memoryBytes() const
{
    qint64 bytes = 0;
    forEachColumn(*this, [&bytes](const PackedColumn &column) { bytes += column.memoryBytes(); });
    return bytes;
}
