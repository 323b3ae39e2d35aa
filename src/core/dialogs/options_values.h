#pragma once
// The general options dialog (TfrmOptions) as plain values: the texts of its fields and
// the states of its radio buttons and check boxes. The dialog only moves these between
// its controls and the rules below, which need no screen.
//
// "OK" runs ApplyOptionsValues: the checks in their fixed order (the first failure is
// the one message the user sees, and nothing changes), then the re-indexing flag, then
// storing into the settings object.

#include <QString>
#include <array>

class TAppSettings;

// One distribution: "Percentage division. Number of bins:" or "Positions (...)".
// Both radios are unchecked when the stored type is neither 1 nor 2.
struct TDistributionValues {
    bool PercentChecked = false;
    QString PercentBins;
    bool PositionsChecked = false;
    QString Positions;
};

// The four distributions in the dialog's order.
enum TDistributionIndex { diSentences, diParagraphs, diSections, diTexts };
constexpr int DistributionCount = 4;

struct TOptionsValues {
    QString Star;        // edtStar
    QString Question;    // edtQuestion
    QString Percent;     // edtPercent
    QString Ampersant;   // edtAmpersant
    QString At;          // edtAt
    QString AtMin;       // edtAtMin
    QString AtMax;       // edtAtMax
    QString WrdDelims;   // edtWrdDelims
    bool Words = false;  // rbWords; rbCharacters is its opposite
    bool SkipTags = false;
    bool ForwardPreffered = false;
    QString ExclSent;
    QString ExclPara;
    bool CaseSensitive = false;
    bool NoBndrsCross = false;
    std::array<TDistributionValues, DistributionCount> Distributions;
    bool UseIndexCache = false;  // cbUseIndexCache
    QString IndexCacheLimit;     // edtIndexCacheLimit, in MB
};

// What the dialog shows for `settings`: texts as they are, numbers in decimal.
TOptionsValues OptionsValuesFrom(const TAppSettings &settings);

// The message of the first check that `values` fail, in the dialog's order; empty when
// all pass. A distribution's field is checked only while its radio is checked. After
// the checks of numbers and position lists come those of values that would make every
// search find nothing or less than it should: a position list's PositionsProblem, a
// maximum number of words below the minimum, an empty wildcard or two wildcards of one
// character, and empty word delimiters. Last, the index cache's limit must be a whole
// number, 0 or more.
QString OptionsProblem(const TOptionsValues &values);

// Whether storing `values` changes what the corpus was indexed with: the word
// delimiters, words or characters, "Skip tags", case sensitivity, or the text of an
// exclusion threshold (compared as text, so "05" for a stored 5 is a change).
bool OptionsNeedReparce(const TOptionsValues &values, const TAppSettings &settings);

// "OK": returns OptionsProblem(values) and changes nothing when it is not empty;
// otherwise sets NeedToReparceCorpus when OptionsNeedReparce says so (it is never
// cleared here), stores every value into `settings` and returns the empty text.
//
// The number of bins of a distribution set to positions is not checked; it is stored
// when it is a whole number and otherwise keeps its stored value, so that storing never
// stops half way.
QString ApplyOptionsValues(const TOptionsValues &values, TAppSettings &settings, bool &NeedToReparceCorpus);
