// TSearchEngine: closing sentences, paragraphs, sections and files; excluding units
// that are too short; sorting the matches of a closed unit into its bin set; totals.
//
// Counting rules. A unit is counted when it closes with words in it and is not
// excluded. SentenceNo, ParagraphNo and SectionNo are the numbers the next counted
// unit gets, so the counts are each one less. An excluded sentence or paragraph takes
// its words and matches back out of every count, but keeps its place in the word and
// sentence positions of the units around it.

#include "core/search/search_engine.h"

#include "core/indexing/indexed_file.h"
#include "core/search/unit_percent.h"

namespace {

template <typename List>
void trimTo(List &list, size_t mark)
{
    if (list.size() > mark)
        list.resize(mark);
}

} // namespace

TBinSets *TSearchEngine::currentGroup()
{
    if (CurrBinSets < 0 || CurrBinSets >= int(BinSets.size()))
        return nullptr;
    return &BinSets[size_t(CurrBinSets)];
}

void TSearchEngine::NewSentence()
{
    if (WordsFromBeginOfSentence <= 0)
        return;
    const bool excluded = FExclSentLessThan > 0 && WordsFromBeginOfSentence < FExclSentLessThan;
    if (excluded)
        ExcludeLastSentence();
    else
        ++SentenceNo;
    TBinSets *group = currentGroup();
    ArrangeMatchesByBins(MatchesSent, group ? group->bsSentence.get() : nullptr, WordsFromBeginOfSentence, 0);
    FBaseline.sentenceClosed(WordsFromBeginOfSentence, !excluded,
                             baselineTarget(group ? group->bsSentence.get() : nullptr));
    WordsFromBeginOfSentence = 0;
    ++SentencesFromBeginOfParagraph;
    ++SentencesFromBeginOfSection;
    ++SentencesFromBeginOfText;
    markSentenceStart();
}

void TSearchEngine::NewParagraph()
{
    NewSentence();
    if (WordsFromBeginOfParagraph <= 0)
        return;
    const int sentences = SentencesFromBeginOfParagraph - 1;
    if (FExclParaLessThan > 0 && sentences < FExclParaLessThan)
        ExcludeLastParagraph();
    else
        ++ParagraphNo;
    TBinSets *group = currentGroup();
    ArrangeMatchesByBins(MatchesPara, group ? group->bsParagraphs.get() : nullptr, WordsFromBeginOfParagraph,
                         sentences);
    FBaseline.paragraphClosed(baselineTarget(group ? group->bsParagraphs.get() : nullptr));
    WordsFromBeginOfParagraph = 0;
    SentencesFromBeginOfParagraph = 1;
    ++FParagraphSerial;
    markParagraphStart();
    markSentenceStart();
}

void TSearchEngine::NewSection(int nameIndex)
{
    closeSection();
    nameNextSection(nameIndex);
}

void TSearchEngine::closeSection()
{
    NewParagraph();
    if (WordsFromBeginOfSection <= 0)
        return;
    ++SectionNo;
    ++SectionNoThrough;
    TBinSets *group = currentGroup();
    ArrangeMatchesByBins(MatchesSect, group ? group->bsSections.get() : nullptr, WordsFromBeginOfSection,
                         SentencesFromBeginOfSection - 1);
    FBaseline.sectionClosed(baselineTarget(group ? group->bsSections.get() : nullptr));
    WordsFromBeginOfSection = 0;
    SentencesFromBeginOfSection = 1;
    SectionBinsCreated = false;
    if (FPerSection && group) {
        for (TBinSet *set : {group->bsSentence.get(), group->bsParagraphs.get(), group->bsSections.get(),
                             group->bsText.get()})
            FillTotalInfo(set);
        restartGroupCounters();
    }
    markParagraphStart();
    markSentenceStart();
}

// With one group per section the counts start again for the next section's group.
void TSearchEngine::restartGroupCounters()
{
    SentenceNo = ParagraphNo = SectionNo = TextNo = 1;
    MatchesCount = WordsCount = 0;
}

// The name of the section that begins after a delimiter: its name in the index, or
// "#" and its number. Also after a section without words, so the next group is named
// after the section it belongs to.
void TSearchEngine::nameNextSection(int nameIndex)
{
    CSecName = QStringLiteral("#") + QString::number(SectionNoThrough);
    try {
        const QString name = CFile->GetSectionName(nameIndex);
        if (!name.isEmpty())
            CSecName = name;
    } catch (...) {
        // An index without that name keeps the number.
    }
}

void TSearchEngine::finishFile()
{
    closeSection();
    TBinSets *group = currentGroup();
    ArrangeMatchesByBins(MatchesText, group ? group->bsText.get() : nullptr, WordsFromBeginOfText,
                         SentencesFromBeginOfText - 1);
    FBaseline.textClosed(baselineTarget(group ? group->bsText.get() : nullptr));
    if (FPerSection || !group)
        return;
    for (TBinSet *set :
         {group->bsSentence.get(), group->bsParagraphs.get(), group->bsSections.get(), group->bsText.get()})
        FillTotalInfo(set);
}

void TSearchEngine::ExcludeLastSentence()
{
    MatchesSent.clear();
    trimTo(MatchesPara, MatchesAtBeginOfSentencePara);
    trimTo(MatchesSect, MatchesAtBeginOfSentenceSect);
    trimTo(MatchesText, MatchesAtBeginOfSentenceText);
    MatchesCount = MatchesAtBeginOfSentenceTotal;
    WordsCount = WordsAtBeginOfSentenceTotal;
}

void TSearchEngine::ExcludeLastParagraph()
{
    MatchesSent.clear();
    MatchesPara.clear();
    trimTo(MatchesSect, MatchesAtBeginOfParagraphSect);
    trimTo(MatchesText, MatchesAtBeginOfParagraphText);
    // The paragraph's sentences were sorted into the sentence bins as they closed. They
    // were the last to arrive, so they are the tail of each bin: removing from the end
    // keeps an excluded paragraph's cost to its own matches.
    TBinSets *group = currentGroup();
    FBaseline.paragraphExcluded(baselineTarget(group ? group->bsSentence.get() : nullptr));
    if (group && group->bsSentence) {
        for (int i = 0; i < group->bsSentence->Count(); ++i) {
            std::vector<TMatch> &matches = group->bsSentence->GetBin(i).Matches();
            while (!matches.empty() && matches.back().Tag == FParagraphSerial)
                matches.pop_back();
        }
    }
    MatchesCount = MatchesAtBeginOfParagraphTotal;
    WordsCount = WordsAtBeginOfParaTotal;
    SentenceNo = SentencesAtBeginOfParaTotal;
}

void TSearchEngine::markSentenceStart()
{
    MatchesAtBeginOfSentencePara = MatchesPara.size();
    MatchesAtBeginOfSentenceSect = MatchesSect.size();
    MatchesAtBeginOfSentenceText = MatchesText.size();
    MatchesAtBeginOfSentenceTotal = MatchesCount;
    WordsAtBeginOfSentenceTotal = WordsCount;
}

void TSearchEngine::markParagraphStart()
{
    MatchesAtBeginOfParagraphSect = MatchesSect.size();
    MatchesAtBeginOfParagraphText = MatchesText.size();
    MatchesAtBeginOfParagraphTotal = MatchesCount;
    WordsAtBeginOfParaTotal = WordsCount;
    SentencesAtBeginOfParaTotal = SentenceNo;
}

// Completes the positions counted from the unit's end and the percent, places each
// match into `set` (none: the distribution is not computed) and empties the list.
void TSearchEngine::ArrangeMatchesByBins(std::vector<FoundMatch> &list, TBinSet *set, qint64 unitWords,
                                         int unitSentences)
{
    if (!set || list.empty()) {
        list.clear();
        return;
    }
    const bool useSentences = set->Kind != bskSentence;
    TMatch match;
    match.FileNameIndex = FFileNameIndex;
    match.isUnicode = CFile->FileIsUnicode;
    auto complete = [&](const FoundMatch &found) -> const TMatch & {
        match.BeginOffest = found.beginOffset;
        match.EndOffset = found.endOffset;
        match.LineNo = found.lineNo;
        match.Tag = found.tag;
        match.WordsFromBeginning = found.wordsFromBeginning;
        match.SentecesFromBeginning = found.sentencesFromBeginning;
        if (useSentences)
            match.SentecesFromEnd = unitSentences - found.sentencesFromBeginning + 1;
        else
            match.WordsFromEnd = int(unitWords) - found.wordsFromBeginning + 1;
        match.Percent = PercentOfPosition(found.wordsFromBeginning, unitWords);
        return match;
    };
    const BinPlacement *placement = placementOf(*set);
    for (const FoundMatch &found : list) {
        const TMatch &completed = complete(found);
        const int bin = placement ? placement->binFor(completed.Percent, completed.FromBeginning(useSentences),
                                                      completed.FromEnd(useSentences))
                                  : set->CorespodingBin(completed, useSentences);
        // A copy as CreateCopy makes it: `match` never carries an OriOrder.
        if (bin >= 0)
            set->GetBin(bin).AddMatch(completed);
    }
    list.clear();
}

// The placement tables built for `set` when its group was made, or null when there
// are none (the set then places by itself).
const BinPlacement *TSearchEngine::placementOf(const TBinSet &set) const
{
    if (CurrBinSets < 0 || size_t(CurrBinSets) >= FPlacements.size() || size_t(set.Kind) > 3)
        return nullptr;
    const std::optional<BinPlacement> &placement = FPlacements[size_t(CurrBinSets)][size_t(set.Kind)];
    return placement && placement->usable() ? &*placement : nullptr;
}

void TSearchEngine::FillTotalInfo(TBinSet *set)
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

BaselineCounter::Target TSearchEngine::baselineTarget(TBinSet *set) const
{
    return {set, set ? placementOf(*set) : nullptr};
}
