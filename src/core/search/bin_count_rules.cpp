/*
 * Holds distributions to their limits on bins and words the refusals. The tests and the messages
 * take their numbers from the same constants, so a changed limit shows in both.
 * CheckDistributionBins walks a table with one row per distribution, looks at the setting its mode
 * uses and throws through refuse at the first one that breaks its limit.
 */
#include "core/search/bin_count_rules.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"

namespace {

// The settings of one distribution, named as in the settings file.
struct DistributionFields {
    const char *percentBinsName;
    const char *positionsName;
    // Pointers to members let one loop read the same three settings of every distribution from
    // whichever TAppSettings object it is given.
    int TAppSettings::*type;
    int TAppSettings::*percentBins;
    QString TAppSettings::*positions;
};

// The row order is the order of checking: with several bad settings, the earliest row is the one
// reported.
constexpr DistributionFields Distributions[] = {
    {"SentPercentBins", "SentPositions", &TAppSettings::SentType, &TAppSettings::SentPercentBins,
     &TAppSettings::SentPositions},
    {"ParaPercentBins", "ParaPositions", &TAppSettings::ParaType, &TAppSettings::ParaPercentBins,
     &TAppSettings::ParaPositions},
    {"SectPercentBins", "SectPositions", &TAppSettings::SectType, &TAppSettings::SectPercentBins,
     &TAppSettings::SectPositions},
    {"TextPercentBins", "TextPositions", &TAppSettings::TextType, &TAppSettings::TextPercentBins,
     &TAppSettings::TextPositions},
};

[[noreturn]] void refuse(const QString &fileName, const QString &what)
{
    throw ConversionError(fileName.isEmpty() ? what : fileName + QStringLiteral(": ") + what);
}

} // namespace

bool IsValidPercentageBins(qint64 number)
{
    // The parameter is wider than int, so a number beyond int's range can be tested as it stands.
    return number >= MinPercentageBins && number <= MaxPercentageBins;
}

int PositionBinCount(const QString &positions)
{
    // Has to count tokens the way TBinSet::PrepareBinsFromString splits them; otherwise a list
    // accepted here could be refused there.
    return WordCount(positions, StringToCharSet(QStringLiteral(" ")));
}

QString PercentageBinsRule()
{
    return QStringLiteral("a number of percentage bins must be a whole number from %1 to %2")
        .arg(MinPercentageBins)
        .arg(MaxPercentageBins);
}

QString PositionBinsRule()
{
    return QStringLiteral("a position list may make at most %1 bins").arg(MaxPositionBins);
}

QString PercentageBinsFieldMessage(const QString &distribution)
{
    // Only the maximum is filled in; "positive" states the lower limit for as long as
    // MinPercentageBins is 1.
    return QStringLiteral("Incorrect value of \"Number of bins for %1\", it should be positive number not "
                          "greater than %2.")
        .arg(distribution)
        .arg(MaxPercentageBins);
}

QString PositionBinsFieldMessage(const QString &distribution)
{
    return QStringLiteral("Incorrect value of \"Positions for %1\", it should be set of not more than %2 "
                          "positions.")
        .arg(distribution)
        .arg(MaxPositionBins);
}

void CheckDistributionBins(const TAppSettings &settings, const QString &fileName)
{
    for (const DistributionFields &distribution : Distributions) {
        if (settings.*distribution.type == 1) {
            const int number = settings.*distribution.percentBins;
            if (!IsValidPercentageBins(number))
                refuse(fileName, QStringLiteral("%1 is %2, but %3")
                                     .arg(QLatin1String(distribution.percentBinsName))
                                     .arg(number)
                                     .arg(PercentageBinsRule()));
        } else {
            // Only the number of tokens is tested: "abc" passes here and throws later, when
            // PrepareBinsFromString reads it.
            const int count = PositionBinCount(settings.*distribution.positions);
            if (count > MaxPositionBins)
                refuse(fileName, QStringLiteral("%1 has %2 positions, but %3")
                                     .arg(QLatin1String(distribution.positionsName))
                                     .arg(count)
                                     .arg(PositionBinsRule()));
        }
    }
}
