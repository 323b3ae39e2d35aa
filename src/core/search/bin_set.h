#pragma once
// TBinSet: one distribution. Its bins (owned, in order), the totals of the material the
// search went through, and the names that describe it. A search engine owns the sets it
// makes; a results window keeps its own copy (CopyTo), which shares the matches
// read-only (match_list.h).

#include "core/search/bin.h"
#include "core/statistics/distribution_baseline.h"

#include <QString>
#include <vector>

class XmlElement;

// The numbers are the values stored in XML.
enum TBinSetKind {
    bskSentence = 0,    // position of the word in its sentence
    bskPargraph = 1,    // position of the sentence in its paragraph
    bskSection = 2,     // position of the sentence in its section
    bskText = 3,        // position of the sentence in its text
};

class TBinSet {
public:
    TBinSet() = default;
    TBinSet(const TBinSet &) = delete;
    TBinSet &operator=(const TBinSet &) = delete;
    TBinSet(TBinSet &&) noexcept = default;
    TBinSet &operator=(TBinSet &&) noexcept = default;

    int TotalWords = 0;
    int TotalSentences = 0;
    int TotalParagraphs = 0;
    int TotalSections = 0;
    int TotalFiles = 0;     // carried in the record and its XML; the search leaves it 0
    int TotalMatches = 0;
    int TotalTexts = 0;
    TBinSetKind Kind = bskSentence;
    QString Pattern;
    QString SectionName;    // set when the search makes one group per section
    QString TextName;       // file name without folder, with one group per text or section
    // What the text calls the section (TIndexedFile::GetSectionLabel), or SectionName when
    // that is all there is; empty when SectionName is. Not stored in XML.
    QString SectionLabel;
    // Counted by the search that made the set; not stored in XML.
    DistributionBaseline Baseline;

    void Clear() { FBins.clear(); }
    // Appends `bin` after the last bin.
    void AddBin(TBin bin) { FBins.push_back(std::move(bin)); }
    int Count() const { return int(FBins.size()); }
    TBin &GetBin(int index) { return FBins.at(size_t(index)); }
    const TBin &GetBin(int index) const { return FBins.at(size_t(index)); }
    const std::vector<TBin> &BinList() const { return FBins; }

    // Replaces the bins by `Number` (1 to 100) percentage bins: 0..r(100/N),
    // previous+1..r(2*100/N), ..., previous+1..100, where r rounds to the nearest
    // integer and a tie to the even one (computed exactly, in integers). Any other
    // Number throws ConversionError and leaves the set as it was (bin_count_rules.h).
    void PreparePercentageBins(int Number);
    // Replaces the bins by one bin per space-separated token of `s`: "Other" (any case)
    // an Other bin, "#" the last position, "n#" the position n+1 from the end, "n" the
    // position n from the beginning. A token that is not a number, or more than 10,000
    // tokens, throw ConversionError; the set is then left empty.
    void PrepareBinsFromString(const QString &s);

    // Adds a copy of `Match` to at most one bin. First pass in bin order: percentage
    // bins, position bins of the preferred direction (soForwardBinsPreffered); Other
    // bins are remembered. Second pass: position bins of the other direction. Last: the
    // last Other bin. Returns whether the match was placed.
    bool PlaceMatchIntoCorespodingBin(const TMatch &Match, bool UseSentences);
    // The index of the bin PlaceMatchIntoCorespodingBin puts `Match` into, or -1.
    int CorespodingBin(const TMatch &Match, bool UseSentences) const;

    // Sets the seven totals to 0 and empties the baseline's texts; the bins stay.
    void ClearTotals();
    // Adds the seven totals of `part` and its baseline (counts per bin, then its texts)
    // to this set's: `part` counted a further stretch of the same material.
    void AddCountsOf(const TBinSet &part);

    // Clears the target and gives it a copy of every bin (TBin::CopyTo: the matches are
    // shared until one side changes them), the seven totals and the
    // baseline; Kind, Pattern, SectionName and TextName of the target stay as they are.
    void CopyTo(TBinSet &BinSet) const;

    // Replaces the element's attributes and children: one child Bin per bin, then the
    // attributes TotalWords, TotalSentences, TotalParagraphs, TotalSections, TotalFiles,
    // TotalMatches, TotalTexts, SectionName, TextName. Kind and Pattern are not written.
    void ToXml(XmlElement &element) const;
    // Appends one bin per child element of any name (without clearing first), then reads
    // the seven totals (default 0); SectionName and TextName are not read. Throws
    // ConversionError or XmlError; what was read before the error stays in the set.
    void FromXml(const XmlElement &element);

private:
    std::vector<TBin> FBins;
};
