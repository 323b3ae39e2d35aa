// The numbers of bins a distribution may have, and the bin sets that refuse the others.
#include "core/search/bin_count_rules.h"

#include "core/common/errors.h"
#include "core/search/bin_set.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Builds a valid list with exactly this many positions, to stand right at or just past the limit
// of 10000.
QString ones(int count)
{
    return QStringList(count, QStringLiteral("1")).join(u' ');
}

TEST(BinCountRules, PercentageBinsAreAWholeNumberFromOneToHundred)
{
    // 64 bits wide for the sake of the last case: 4294967297 is 2^32 + 1, which cut down to 32
    // bits would be 1 and pass as valid.
    const struct {
        qint64 number;
        bool valid;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {3, true}, {100, true}, {101, false}, {2000000000, false},
                 {4294967297, false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsValidPercentageBins(c.number), c.valid) << c.number;
}

// This only counts: runs of spaces part the tokens, leading and trailing ones add nothing, and a
// null string has none. The limit is not applied here, so 10001 comes back as it is and the caller
// has to compare it.
TEST(BinCountRules, PositionListMakesOneBinPerToken)
{
    EXPECT_EQ(PositionBinCount(QStringLiteral("1 2 Other 1# #")), 5);
    EXPECT_EQ(PositionBinCount(QStringLiteral("   3    4  ")), 2);
    EXPECT_EQ(PositionBinCount(QString()), 0);
    EXPECT_EQ(PositionBinCount(ones(10001)), 10001);
}

// The word passed in is put into the quoted field name unchanged, so it has to match the dialog's
// plural form.
TEST(BinCountRules, OptionsDialogMessagesNameTheFieldAndTheBound)
{
    EXPECT_EQ(PercentageBinsFieldMessage(QStringLiteral("paragraphs")),
              QStringLiteral("Incorrect value of \"Number of bins for paragraphs\", it should be positive number not "
                             "greater than 100."));
    EXPECT_EQ(PositionBinsFieldMessage(QStringLiteral("texts")),
              QStringLiteral("Incorrect value of \"Positions for texts\", it should be set of not more than 10000 "
                             "positions."));
}

TEST(BinCountRules, SettingsAreCheckedInDistributionOrderOnlyForTheModeInUse)
{
    TAppSettings settings;
    settings.SetDefaults();
    // The defaults must pass, or the errors below could come from a field this test did not touch.
    EXPECT_NO_THROW(CheckDistributionBins(settings));

    // Type 2 selects the position list, so the percentage number of the same distribution is not
    // looked at.
    settings.ParaType = 2;
    settings.ParaPercentBins = 0;   // not in use
    // Sections and texts are both wrong now. Sections are checked first, so only their error is
    // reported; the one for texts appears once this value is put right.
    settings.SectPercentBins = 101;
    settings.TextType = 2;
    settings.TextPositions = ones(10001);
    try {
        CheckDistributionBins(settings);
        // Reached only if nothing was thrown; without it a check that accepts everything would
        // pass this test.
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("SectPercentBins is 101, but a number of percentage bins must be "
                                                  "a whole number from 1 to 100"));
    }
    settings.SectPercentBins = 100;
    try {
        // The optional second argument is put in front of the message with a colon, to tell which
        // file the settings came from.
        CheckDistributionBins(settings, QStringLiteral("/data/job.tvj"));
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("/data/job.tvj: TextPositions has 10001 positions, but a position "
                                                  "list may make at most 10000 bins"));
    }
}

TEST(BinCountRules, BinSetsRefuseWhatNoDistributionCanHold)
{
    TBinSet set;
    set.PreparePercentageBins(3);
    // The number is checked before the old bins are dropped, so a refused call leaves the three
    // bins in place.
    for (const int number : {0, 101, 2000000000}) {
        EXPECT_THROW(set.PreparePercentageBins(number), ConversionError) << number;
        EXPECT_EQ(set.Count(), 3) << number << ": the bins stay as they were";
    }
    set.PreparePercentageBins(100);
    EXPECT_EQ(set.Count(), 100);
    // With 100 bins the upper edges are 1, 2, ... 100, so the bin at index 99 starts one past 99
    // and holds just 100.
    EXPECT_EQ(set.GetBin(99).ValFrom, 100);

    set.PrepareBinsFromString(ones(10000));
    EXPECT_EQ(set.Count(), 10000);
    // Unlike the percentage call, a refused position list leaves the set empty, even though it
    // held 10000 bins before.
    EXPECT_THROW(set.PrepareBinsFromString(ones(10001)), ConversionError);
    EXPECT_EQ(set.Count(), 0);
}

} // namespace
