// FileWalk: closing sentences, paragraphs, sections and files; excluding units
// that are too short; sorting the matches of a closed unit into its bin set; totals.
//
// Counting rules. A unit is counted when it closes with words in it and is not
// excluded. SentenceNo, ParagraphNo and SectionNo are the numbers the next counted
// unit gets, so the counts are each one less. An excluded sentence or paragraph takes
// its words and matches back out of every count, but keeps its place in the word and
// sentence positions of the units around it.

#include "core/search/file_walk.h"

#include "core/indexing/indexed_file.h"
#include "core/search/unit_percent.h"

void FileWalk::NewSentence()
{
    if (WordsFromBeginOfSentence <= 0)
        return;
    const int fewest = FContext.excludeSentencesBelow;
    const bool excluded = fewest > 0 && WordsFromBeginOfSentence < fewest;
    if (excluded)
        ExcludeLastSentence();
    else
        ++SentenceNo;
    ArrangeMatchesByBins(bskSentence, WordsFromBeginOfSentence, 0);
    FBaseline.sentenceClosed(WordsFromBeginOfSentence, !excluded, FCurrentSets[bskSentence]);
    WordsFromBeginOfSentence = 0;
    ++SentencesFromBeginOfParagraph;
    ++SentencesFromBeginOfSection;
    ++SentencesFromBeginOfText;
    markSentenceStart();
}

void FileWalk::NewParagraph()
{
    NewSentence();
    if (WordsFromBeginOfParagraph <= 0)
        return;
    const int sentences = SentencesFromBeginOfParagraph - 1;
    if (FContext.excludeParagraphsBelow > 0 && sentences < FContext.excludeParagraphsBelow)
        ExcludeLastParagraph();
    else
        ++ParagraphNo;
    ArrangeMatchesByBins(bskPargraph, WordsFromBeginOfParagraph, sentences);
    FBaseline.paragraphClosed(FCurrentSets[bskPargraph]);
    WordsFromBeginOfParagraph = 0;
    SentencesFromBeginOfParagraph = 1;
    FParagraphMatchesStart = FTable->size();
    markParagraphStart();
    markSentenceStart();
}

void FileWalk::NewSection(int nameIndex)
{
    closeSection();
    nameNextSection(nameIndex);
}

void FileWalk::closeSection()
{
    NewParagraph();
    if (WordsFromBeginOfSection <= 0)
        return;
    ++SectionNo;
    ++SectionNoThrough;
    ArrangeMatchesByBins(bskSection, WordsFromBeginOfSection, SentencesFromBeginOfSection - 1);
    FBaseline.sectionClosed(FCurrentSets[bskSection]);
    WordsFromBeginOfSection = 0;
    SentencesFromBeginOfSection = 1;
    SectionBinsCreated = false;
    if (FContext.perSection) {
        for (const BaselineCounter::Target &current : FCurrentSets)
            FillTotalInfo(current.set);
        restartGroupCounters();
    }
    markParagraphStart();
    markSentenceStart();
}

// With one group per section the counts start again for the next section's group.
void FileWalk::restartGroupCounters()
{
    SentenceNo = ParagraphNo = SectionNo = TextNo = 1;
    MatchesCount = WordsCount = 0;
}

// The name of the section that begins after a delimiter: its name in the index, or
// "#" and its number. Also after a section without words, so the next group is named
// after the section it belongs to.
void FileWalk::nameNextSection(int nameIndex)
{
    CSecName = QStringLiteral("#") + QString::number(SectionNoThrough);
    try {
        const QString name = CFile->GetSectionName(nameIndex);
        if (!name.isEmpty())
            CSecName = name;
    } catch (...) {
        // An index without that name keeps the number.
    }
    const QString label = CFile->GetSectionLabel(nameIndex);
    CSecLabel = label.isEmpty() ? CSecName : label;
}

void FileWalk::finishFile()
{
    closeSection();
    ArrangeMatchesByBins(bskText, WordsFromBeginOfText, SentencesFromBeginOfText - 1);
    FBaseline.textClosed(FCurrentSets[bskText]);
    if (FContext.perSection)
        return;
    for (const BaselineCounter::Target &current : FCurrentSets)
        FillTotalInfo(current.set);
}

// The sentence's matches are the last records, found since it began, and none of them
// has been sorted into a bin yet.
void FileWalk::ExcludeLastSentence()
{
    FWaiting[bskSentence] = FTable->size();
    forgetMatchesFrom(MatchesAtBeginOfSentence);
    MatchesCount = MatchesAtBeginOfSentenceTotal;
    WordsCount = WordsAtBeginOfSentenceTotal;
}

void FileWalk::ExcludeLastParagraph()
{
    FWaiting[bskSentence] = FWaiting[bskPargraph] = FTable->size();
    // The paragraph's sentences were sorted into the sentence bins as they closed: those
    // records go back out of the bins.
    if (FCurrentRecords)
        dropRecordsFrom((*FCurrentRecords)[bskSentence], FParagraphMatchesStart);
    forgetMatchesFrom(MatchesAtBeginOfParagraph);
    FBaseline.paragraphExcluded(FCurrentSets[bskSentence]);
    MatchesCount = MatchesAtBeginOfParagraphTotal;
    WordsCount = WordsAtBeginOfParaTotal;
    SentenceNo = SentencesAtBeginOfParaTotal;
}

// Of the units that hold those records only sentences can have sorted them into bins,
// the current group's; those bins give them back.
void FileWalk::forgetMatchesFrom(qsizetype size)
{
    FTable->truncate(size);
    for (qsizetype &waiting : FWaiting)
        waiting = std::min(waiting, size);
    FParagraphMatchesStart = std::min(FParagraphMatchesStart, size);
    if (FCurrentRecords)
        for (std::vector<PackedColumn> &bins : *FCurrentRecords)
            dropRecordsFrom(bins, size);
}

// The records of a bin come in the order found, so those from `first` on are its last.
void FileWalk::dropRecordsFrom(std::vector<PackedColumn> &bins, qsizetype first) const
{
    for (PackedColumn &records : bins) {
        qsizetype kept = records.size();
        while (kept > 0 && records.at(kept - 1) >= first)
            --kept;
        records.truncate(kept);
    }
}

void FileWalk::markSentenceStart()
{
    MatchesAtBeginOfSentence = FTable->size();
    MatchesAtBeginOfSentenceTotal = MatchesCount;
    WordsAtBeginOfSentenceTotal = WordsCount;
}

void FileWalk::markParagraphStart()
{
    MatchesAtBeginOfParagraph = FTable->size();
    MatchesAtBeginOfParagraphTotal = MatchesCount;
    WordsAtBeginOfParaTotal = WordsCount;
    SentencesAtBeginOfParaTotal = SentenceNo;
}

// Gives the records waiting at `level` the size of their unit, and sorts them into the
// bins of the current group's set of that level.
void FileWalk::arrangeWaiting(int level, qint64 unitWords, int unitSentences)
{
    const qsizetype first = FWaiting[size_t(level)];
    const qsizetype last = FTable->size();
    FWaiting[size_t(level)] = last;
    TBinSet *set = FCurrentSets[size_t(level)].set;
    if (!set || first >= last)
        return;
    FTable->setUnit(first, last, level, unitWords, unitSentences);
    const bool useSentences = set->Kind != bskSentence;
    const BinPlacement *placement = FCurrentSets[size_t(level)].placement;
    std::vector<PackedColumn> &binRecords = (*FCurrentRecords)[size_t(level)];
    for (qsizetype record = first; record < last; ++record) {
        const int fromBeginning = useSentences ? FTable->sentencesFromBeginning(record, level)
                                               : FTable->wordsFromBeginning(record, level);
        const int fromEnd = useSentences ? unitSentences - fromBeginning + 1 : int(unitWords) - fromBeginning + 1;
        const int percent = PercentOfPosition(FTable->wordsFromBeginning(record, level), unitWords);
        const int bin = placement ? placement->binFor(percent, fromBeginning, fromEnd)
                                  : set->CorespodingBin(FTable->match(record, level), useSentences);
        if (bin < 0)
            continue;
        PackedColumn &records = binRecords[size_t(bin)];
        records.set(records.size(), record);
    }
}

void FileWalk::FillTotalInfo(TBinSet *set)
{
    if (!set)
        return;
    set->TotalWords += WordsCount;
    set->TotalSentences += SentenceNo - 1;
    set->TotalParagraphs += ParagraphNo - 1;
    set->TotalSections += SectionNo - 1;
    set->TotalMatches += MatchesCount;
    set->TotalTexts += TextNo;
    FBaseline.partCounted(set, FTextName, WordsCount, MatchesCount);
}
