// Position lists ("1 2 Other 1# #") and numbers of percentage bins, made into the bins
// of a distribution as a search does with the settings. Both come from settings,
// workspace and job files, which nobody checks before a search reads them.
//
// Promises checked: a position list gives one bin per space-separated token, of the
// kind the token names, or throws ConversionError and leaves the set empty; a list the
// options dialog accepts (CheckPositions) always gives its bins; a number of percentage
// bins from 1 to 100 gives bins that cover 0 to 100 without gap or overlap, any other
// number is refused with ConversionError; a match lands in the bin its position or
// percentage names, or in the last Other bin, or nowhere when no bin fits.
//
// Input: a flags byte, a number of percentage bins, three positions of a match, then
// the position list as UTF-8. Lists longer than kMaxListBytes are cut: each token is
// read on its own, and the bound on the number of positions is a count, so what a long
// list can show a short one shows as well.

#include "fuzz_support.h"

#include "core/common/errors.h"
#include "core/dialogs/positions_check.h"
#include "core/search/bin_count_rules.h"
#include "core/search/bin_set.h"
#include "core/settings/app_settings.h"

#include <QStringList>

#include <limits>

namespace {

// Flags, number of bins, two positions and a percentage.
constexpr size_t kHeaderBytes = 7;
constexpr size_t kMaxListBytes = 512;
// Numbers of percentage bins are asked for from a little below the smallest allowed to
// well past the largest.
constexpr int kLeastPercentageBins = -8;

struct Flags {
    bool forward;
    bool useSentences;
};

TMatch matchAt(fuzz::InputReader &input, bool useSentences)
{
    TMatch match;
    const int fromBeginning = qint16(input.uint16());
    const int fromEnd = qint16(input.uint16());
    (useSentences ? match.SentecesFromBeginning : match.WordsFromBeginning) = fromBeginning;
    (useSentences ? match.SentecesFromEnd : match.WordsFromEnd) = fromEnd;
    match.Percent = 1 + input.byte() % 100;
    return match;
}

// Position n + 1 from the end, the largest n naming the last position an int holds.
int fromEnd(int n)
{
    return int(qMin<qint64>(qint64(n) + 1, std::numeric_limits<int>::max()));
}

void checkTokenBins(const TBinSet &set, const QStringList &tokens)
{
    fuzz::require(set.Count() == tokens.size(), "one bin per token");
    for (int i = 0; i < set.Count(); ++i) {
        const QString &token = tokens.at(i);
        const TBin &bin = set.GetBin(i);
        if (token.compare(QLatin1String("OTHER"), Qt::CaseInsensitive) == 0)
            fuzz::require(bin.BinType == btOther, "\"Other\" gives an Other bin");
        else if (token == QLatin1String("#"))
            fuzz::require(bin.BinType == btPosFromEnd && bin.ValFrom == 1, "\"#\" is the last position");
        else if (token.endsWith(QLatin1Char('#')))
            fuzz::require(bin.BinType == btPosFromEnd && bin.ValFrom == fromEnd(token.chopped(1).toInt()),
                "\"n#\" is position n + 1 from the end");
        else
            fuzz::require(bin.BinType == btPosFromBegin && bin.ValFrom == token.toInt(),
                "\"n\" is position n from the beginning");
    }
}

void checkPositionList(const QString &list)
{
    TBinSet set;
    const QStringList tokens = list.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    try {
        set.PrepareBinsFromString(list);
    } catch (const ConversionError &) {
        fuzz::require(set.Count() == 0, "a refused list leaves no bins");
        fuzz::require(!CheckPositions(list), "a list the options dialog accepts gives its bins");
        return;
    }
    checkTokenBins(set, tokens);
}

void checkPercentageBins(int number, const TMatch &match)
{
    TBinSet set;
    try {
        set.PreparePercentageBins(number);
    } catch (const ConversionError &) {
        fuzz::require(!IsValidPercentageBins(number), "only a number outside 1 to 100 is refused");
        return;
    }
    fuzz::require(set.Count() == number, "as many percentage bins as asked for");
    fuzz::require(set.GetBin(0).ValFrom == 0 && set.GetBin(number - 1).ValTo == 100, "bins span 0 to 100");
    for (int i = 1; i < number; ++i)
        fuzz::require(
            set.GetBin(i).ValFrom == set.GetBin(i - 1).ValTo + 1, "bins neither overlap nor leave gaps");
    const int bin = set.CorespodingBin(match, false);
    fuzz::require(bin >= 0, "every percentage has a bin");
    const TBin &chosen = set.GetBin(bin);
    fuzz::require(
        chosen.ValFrom <= match.Percent && match.Percent <= chosen.ValTo, "the bin holds the percentage");
}

// Placing follows the bins: a position bin of the match's position, else the last Other
// bin, else none.
void checkPlacing(const QString &list, const TMatch &match, bool useSentences)
{
    TBinSet set;
    fuzz::expectOnlyProgramErrors([&] { set.PrepareBinsFromString(list); });
    const int chosen = set.CorespodingBin(match, useSentences);
    int lastOther = -1;
    bool positionFits = false;
    for (int i = 0; i < set.Count(); ++i) {
        const TBin &bin = set.GetBin(i);
        if (bin.BinType == btOther)
            lastOther = i;
        else if (bin.BinType == btPosFromBegin)
            positionFits = positionFits || bin.ValFrom == match.FromBeginning(useSentences);
        else if (bin.BinType == btPosFromEnd)
            positionFits = positionFits || bin.ValFrom == match.FromEnd(useSentences);
    }
    if (positionFits) {
        fuzz::require(
            chosen >= 0 && set.GetBin(chosen).BinType != btOther, "a fitting position bin is taken");
        return;
    }
    fuzz::require(chosen == lastOther, "without a fitting position the last Other bin, or none");
    if (set.PlaceMatchIntoCorespodingBin(match, useSentences))
        fuzz::require(set.GetBin(chosen).Count() == 1, "the match is placed once");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kHeaderBytes + kMaxListBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::InputReader input(data, size);
    const quint8 flags = input.byte();
    const bool useSentences = flags & 2;
    appSettings().soForwardBinsPreffered = flags & 1;
    const int percentageBins = kLeastPercentageBins + input.byte();
    const TMatch match = matchAt(input, useSentences);
    const QString list = QString::fromUtf8(input.take(kMaxListBytes));

    checkPositionList(list);
    checkPercentageBins(percentageBins, match);
    checkPlacing(list, match, useSentences);
    return 0;
}
