/*
 * Builds the bins of a distribution, either as equal percentage ranges or from a typed position
 * list, and finds the one bin a match belongs to. A caller prepares the bins first and places
 * matches afterwards, because preparing again drops the bins together with the matches in them.
 * The totals beside the bins are cleared, added, copied, written and read through one shared table
 * of member pointers.
 */
#include "core/search/bin_set.h"

#include "core/common/errors.h"
#include "core/search/bin_count_rules.h"
#include "core/search/clear_element.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <climits>

namespace {

// n / d rounded to the nearest integer, a tie going to the even neighbour (n, d > 0).
int roundHalfToEven(int n, int d)
{
    const int quotient = n / d;
    // Twice the remainder is compared with d, so halves are found without floating point: 100/8 is
    // 12 remainder 4, a tie that stays at 12, while 300/8 is 37 remainder 4, a tie that goes up to
    // 38.
    const int twiceRemainder = 2 * (n % d);
    if (twiceRemainder > d || (twiceRemainder == d && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// Takes the whole token beside its numeric part so that the message quotes what the user typed.
// Text beyond the range of int is refused like text that is no number.
int positionNumber(const QString &number, const QString &token)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("\"%1\" is not a bin position: write a number, \"#\", a number "
                                             "followed by \"#\", or \"Other\"")
                                  .arg(token));
    return value;
}

TBin binFromToken(const QString &token)
{
    if (token.compare(QLatin1String("OTHER"), Qt::CaseInsensitive) == 0)
        return TBin(btOther, -1, -1);
    // "#" gives 1, the last position, and "3#" gives 4. "##" leaves "#" as its number and is
    // refused.
    if (token.endsWith(QLatin1Char('#'))) {
        const QString number = token.chopped(1);
        // "n#" is position n + 1 from the end; the largest n stays the last position a
        // bin can name rather than overflowing.
        const int fromEnd =
            number.isEmpty() ? 1 : int(qMin<qint64>(qint64(positionNumber(number, token)) + 1, INT_MAX));
        return TBin(btPosFromEnd, fromEnd, -1);
    }
    return TBin(btPosFromBegin, positionNumber(token, token), -1);
}

// The seven totals in the order of the XML form.
struct TotalField {
    const char *name;
    int TBinSet::*field;
};
// ClearTotals, AddCountsOf, CopyTo, ToXml and FromXml all loop over this table, so a total missing
// here is skipped by all five. The strings are the stored attribute names; changing one makes that
// total in existing files read as 0.
constexpr TotalField TotalFields[] = {
    {"TotalWords", &TBinSet::TotalWords},         {"TotalSentences", &TBinSet::TotalSentences},
    {"TotalParagraphs", &TBinSet::TotalParagraphs}, {"TotalSections", &TBinSet::TotalSections},
    {"TotalFiles", &TBinSet::TotalFiles},         {"TotalMatches", &TBinSet::TotalMatches},
    {"TotalTexts", &TBinSet::TotalTexts},
};

} // namespace

void TBinSet::PreparePercentageBins(int Number)
{
    // Checked before the bins are cleared, so a refused number leaves the old ones in place.
    if (!IsValidPercentageBins(Number))
        throw ConversionError(
            QStringLiteral("cannot make %1 percentage bins: %2").arg(Number).arg(PercentageBinsRule()));
    FBins.clear();
    int valFrom = 0;
    // Each bin starts one above the end of the previous, so no percentage falls in two bins or in
    // none. With 3 bins the ends are 33 and 67, giving 0..33, 34..67 and 68..100; with 1 the loop
    // is skipped and the single bin is 0..100.
    for (int k = 1; k < Number; ++k) {
        const int valTo = roundHalfToEven(100 * k, Number);
        FBins.emplace_back(btPrecentage, valFrom, valTo);
        valFrom = valTo + 1;
    }
    FBins.emplace_back(btPrecentage, valFrom, 100);
}

void TBinSet::PrepareBinsFromString(const QString &s)
{
    FBins.clear();
    // Only the space separates, and a run of spaces counts as one (as PositionBinCount
    // counts them); one pass over the text, however long the list.
    const QStringList tokens = s.split(u' ', Qt::SkipEmptyParts);
    if (tokens.size() > MaxPositionBins)
        throw ConversionError(
            QStringLiteral("cannot make %1 position bins: %2").arg(tokens.size()).arg(PositionBinsRule()));
    try {
        for (const QString &token : tokens)
            FBins.push_back(binFromToken(token));
    } catch (...) {
        // A bad token may come after good ones: in "1 2 x" two bins exist when "x" throws, and a
        // half-made list must not remain.
        FBins.clear();
        throw;
    }
}

bool TBinSet::PlaceMatchIntoCorespodingBin(const TMatch &Match, bool UseSentences)
{
    const int bin = CorespodingBin(Match, UseSentences);
    if (bin < 0)
        return false;
    FBins[size_t(bin)].AddMatch(Match.CreateCopy());
    return true;
}

// BinPlacement::binFor answers the same question from tables, so a change to the precedence here
// has to be made there too.
int TBinSet::CorespodingBin(const TMatch &Match, bool UseSentences) const
{
    const bool forward = appSettings().soForwardBinsPreffered;
    const TBinType preferred = forward ? btPosFromBegin : btPosFromEnd;
    const TBinType secondary = forward ? btPosFromEnd : btPosFromBegin;
    auto positionIn = [&](TBinType type) {
        return type == btPosFromBegin ? Match.FromBeginning(UseSentences) : Match.FromEnd(UseSentences);
    };
    const int count = Count();
    int other = -1;
    for (int i = 0; i < count; ++i) {
        const TBin &bin = FBins[size_t(i)];
        if (bin.BinType == btPrecentage && bin.ValFrom <= Match.Percent && Match.Percent <= bin.ValTo)
            return i;
        if (bin.BinType == preferred && bin.ValFrom == positionIn(preferred))
            return i;
        // Only remembered, as a later bin may still fit; each further Other bin replaces the one
        // before, so the last wins.
        if (bin.BinType == btOther)
            other = i;
    }
    // A separate pass, so that a preferred bin late in the list still beats a secondary one before
    // it. With bins "# 1" and forward preferred, a match at position 1 from both ends goes into
    // bin 1, not bin 0.
    for (int i = 0; i < count; ++i) {
        const TBin &bin = FBins[size_t(i)];
        if (bin.BinType == secondary && bin.ValFrom == positionIn(secondary))
            return i;
    }
    return other;
}

void TBinSet::ClearTotals()
{
    for (const TotalField &total : TotalFields)
        this->*total.field = 0;
    // The counts in binWords are left alone; clearWalkGroup prepares the baseline again right
    // after this call.
    Baseline.parts.clear();
}

void TBinSet::AddCountsOf(const TBinSet &part)
{
    for (const TotalField &total : TotalFields)
        this->*total.field += part.*total.field;
    // Counts per bin can be added only index by index, so they are left out when the two sets
    // differ in their number of counted bins; the totals and the texts are still added.
    if (Baseline.binWords.size() == part.Baseline.binWords.size())
        for (size_t bin = 0; bin < Baseline.binWords.size(); ++bin)
            Baseline.binWords[bin] += part.Baseline.binWords[bin];
    Baseline.parts.insert(Baseline.parts.end(), part.Baseline.parts.begin(), part.Baseline.parts.end());
}

// The target must be another set, as its bins are cleared before the source's are read.
void TBinSet::CopyTo(TBinSet &BinSet) const
{
    BinSet.FBins.clear();
    BinSet.FBins.resize(FBins.size());
    for (size_t i = 0; i < FBins.size(); ++i)
        FBins[i].CopyTo(BinSet.FBins[i]);
    for (const TotalField &total : TotalFields)
        BinSet.*total.field = this->*total.field;
    BinSet.Baseline = Baseline;
}

void TBinSet::ToXml(XmlElement &element) const
{
    clearElement(element);
    for (const TBin &bin : FBins)
        bin.ToXml(element.appendChild(QStringLiteral("Bin")));
    for (const TotalField &total : TotalFields)
        element.setInt(QLatin1String(total.name), this->*total.field);
    element.setAttribute(QStringLiteral("SectionName"), SectionName);
    element.setAttribute(QStringLiteral("TextName"), TextName);
}

void TBinSet::FromXml(const XmlElement &element)
{
    for (const auto &child : element.children()) {
        // The bin joins the set before it is read, so one whose reading throws stays as the last
        // bin. A caller wanting only the stored bins calls Clear first.
        FBins.emplace_back();
        FBins.back().FromXml(*child);
    }
    for (const TotalField &total : TotalFields)
        this->*total.field = element.readInt32(QLatin1String(total.name));
}
