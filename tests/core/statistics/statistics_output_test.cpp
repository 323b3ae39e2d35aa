// The statistics lines after a distribution table, the distribution window's line and
// data file, and the JSON object of a distribution, mostly over one hand-computed
// distribution: bins 1, 2 and Other holding 30,
// 10 and 10 matches; 100, 100 and 200 baseline words; three texts of 200, 120 and 80
// words holding 25, 25 and 0 matches.
//   E = 50 * (100, 100, 200) / 400 = 12.5, 12.5, 25; O/E = 2.4, 0.8, 0.4
//   residuals 17.5 / sqrt 12.5 = 4.94975, -2.5 / sqrt 12.5 = -0.707107, -15 / 5 = -3
//   chi-square 24.5 + 0.5 + 9 = 34, df 2, p = exp(-34 / 2) = 4.13994e-08
//   G-square 2 (30 ln 2.4 + 10 ln 0.8 + 10 ln 0.4) = 29.7394, p = exp(-29.7394 / 2)
//   w = sqrt(34 / 50) = 0.824621
//   shares of words .5 .3 .2, of matches .5 .5 0: DP = .4 / 2 = .2, DPnorm = .2 / .8

#include "core/statistics/position_statistics.h"
#include "core/statistics/statistics_json.h"
#include "core/statistics/statistics_text.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/results/bin_set_builder.h"
#include "core/results/results_document.h"
#include "support/qt_print.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The numbers have to agree with each other: the bins hold 30 + 10 + 10 = 50 matches, as do the
// texts with 25 + 25 + 0, and the 400 baseline words are both 100 + 100 + 200 and 200 + 120 + 80.
// A change to one means changing the others and the expected strings in the tests that use it.
std::unique_ptr<TResultsDocument> handComputedDistribution()
{
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 30}, {btPosFromBegin, 2, -1, 10}, {btOther, -1, -1, 10}});
    set.Pattern = QStringLiteral("however");
    set.TotalMatches = 50;
    set.TotalWords = 400;
    set.Baseline.binWords = {100, 100, 200};
    set.Baseline.parts = {{QStringLiteral("a.txt"), 200, 25},
                          {QStringLiteral("b.txt"), 120, 25},
                          {QStringLiteral("c.txt"), 80, 0}};
    return TResultsDocument::CreateFromBinSet(set, QStringLiteral("."));
}

TEST(StatisticsOutput, LinesShowTheHandComputedNumbers)
{
    // Numbers carry six significant digits with trailing zeros dropped, and the Other bin is
    // labelled P.
    const QStringList expected{
        "statistics: 50 matches in the bins, 400 words of the searched units in the bins",
        "position,observed,expected,observed/expected,residual",
        "1,30,12.5,2.4,4.94975",
        "2,10,12.5,0.8,-0.707107",
        "P,10,25,0.4,-3",
        "chi-square: 34; df 2; p 4.13994e-08",
        "G-square: 29.7394; df 2; p 3.48468e-07",
        "effect size w: 0.824621",
        "dispersion: DP 0.2; DPnorm 0.25; texts 3",
    };
    // Comparing the whole list also checks the order of the lines and that no warning follows,
    // since the smallest expected count is 12.5.
    EXPECT_EQ(StatisticsLines(*handComputedDistribution()), expected);
}

TEST(StatisticsOutput, LinesSayWhatIsNotDefined)
{
    // Without a baseline (a distribution restored from a workspace) nothing is computed.
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 2}, {btOther, -1, -1, 0}});
    // One reason is repeated for the expected counts, each test, the effect size and the
    // dispersion. The table gives way to a single line, so neither its header nor its rows appear.
    const QString reason = QStringLiteral("not defined (no baseline: the distribution was not made by a search)");
    const QStringList expected{
        "statistics: 2 matches in the bins, 0 words of the searched units in the bins",
        "expected counts: " + reason,
        "chi-square: " + reason,
        "G-square: " + reason,
        "effect size w: " + reason,
        "dispersion: " + reason + "; texts 0",
    };
    EXPECT_EQ(StatisticsLines(*TResultsDocument::CreateFromBinSet(set, QStringLiteral("."))), expected);
}

TEST(StatisticsOutput, LinesWarnOfSmallExpectedCountsAndMarkBinsWithoutWords)
{
    // n = 6, B = 6: E = 4, 2, 0; the last bin has no O/E and no residual.
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 6}, {btPosFromBegin, 2, -1, 0}, {btOther, -1, -1, 0}});
    // Two positive expected counts are below 5. The wordless bin is not among those two, but it is
    // in the total, hence "2 of 3 bins".
    set.Baseline.binWords = {4, 2, 0};
    const QStringList lines = StatisticsLines(*TResultsDocument::CreateFromBinSet(set, QStringLiteral(".")));
    // Only this row matters here, so the list is searched rather than compared. Observed and
    // expected are printed as 0, while the two values that divide by E are spelled out.
    EXPECT_TRUE(lines.contains(QStringLiteral("P,0,0,not defined,not defined"))) << lines.join('\n').toStdString();
    // The warning has to be the very last line, after the dispersion.
    EXPECT_EQ(lines.constLast(), QStringLiteral("warning: expected count below 5 in 2 of 3 bins: the p-values are "
                                                "approximate"));
}

TEST(StatisticsOutput, PValuesBeyondDoublePrecisionAreNotShownAsZero)
{
    // A very large statistic can underflow its p-value to exactly 0, although the true probability
    // is above 0; the text gives a bound instead.
    EXPECT_EQ(FormatPValue(0), QStringLiteral("< 1e-300"));
    // 1e-301 is still an ordinary double, so the bound is a fixed limit of the format and not the
    // point where doubles run out.
    EXPECT_EQ(FormatPValue(1e-301), QStringLiteral("< 1e-300"));
    // Above the limit the usual short form applies, with an exponent of at least two digits.
    EXPECT_EQ(FormatPValue(2.5e-7), QStringLiteral("2.5e-07"));
}

TEST(StatisticsOutput, JsonCarriesTheHandComputedNumbers)
{
    const QJsonObject json = DistributionJson(*handComputedDistribution());
    // Through text and back, as a reader of the output gets it.
    const QJsonObject distribution = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();

    EXPECT_EQ(distribution["title"].toString(), QStringLiteral("\"however\" distribution in sentences"));
    EXPECT_EQ(distribution["labels"].toArray(), (QJsonArray{"1", "2", "P"}));
    EXPECT_EQ(distribution["observed"].toArray(), (QJsonArray{30, 10, 10}));
    EXPECT_EQ(distribution["baseline"].toArray(), (QJsonArray{100, 100, 200}));
    // Exact comparison works because 12.5 and 25 have exact binary forms. The ratios then need one
    // division each, and 30 / 12.5 rounds to the same double as the literal 2.4.
    EXPECT_EQ(distribution["expected"].toArray(), (QJsonArray{12.5, 12.5, 25}));
    EXPECT_EQ(distribution["ratios"].toArray(), (QJsonArray{2.4, 0.8, 0.4}));
    EXPECT_DOUBLE_EQ(distribution["residuals"].toArray().at(2).toDouble(), -3);
    // Mean and median are taken over the bin counts, not over positions: (30 + 10 + 10) / 3, and
    // the middle one of 10, 10, 30.
    EXPECT_DOUBLE_EQ(distribution["mean"].toDouble(), 50.0 / 3);
    EXPECT_DOUBLE_EQ(distribution["median"].toDouble(), 10);
    EXPECT_EQ(distribution["totals"].toObject()["matches"].toInt(), 50);

    const QJsonObject statistics = distribution["statistics"].toObject();
    const QJsonObject chiSquare = statistics["chiSquare"].toObject();
    EXPECT_NEAR(chiSquare["value"].toDouble(), 34, 1e-12);
    EXPECT_EQ(chiSquare["df"].toInt(), 2);
    // Compared as a ratio because p is about 4.1e-8: an absolute tolerance of 1e-9 would let an
    // error of some 2 percent pass.
    EXPECT_NEAR(chiSquare["p"].toDouble() / std::exp(-17), 1, 1e-9);
    EXPECT_NEAR(statistics["effectSizeW"].toDouble(), std::sqrt(0.68), 1e-12);
    // isNull() is false for a key that is absent, so this requires the key to be written with a
    // null value. A reader can count on finding it whether or not a reason exists.
    EXPECT_TRUE(statistics["testNotDefined"].isNull());
    EXPECT_TRUE(statistics["warning"].isNull());
    const QJsonObject dispersion = statistics["dispersion"].toObject();
    EXPECT_NEAR(dispersion["dp"].toDouble(), 0.2, 1e-12);
    EXPECT_NEAR(dispersion["dpNorm"].toDouble(), 0.25, 1e-12);
    // The parts keep the order in which the texts were given, so index 1 is b.txt with its 120
    // words.
    EXPECT_EQ(dispersion["parts"].toArray().at(1).toObject()["words"].toInt(), 120);
}

TEST(StatisticsOutput, JsonGivesNullAndTheReasonForWhatIsNotDefined)
{
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 0}, {btOther, -1, -1, 0}});
    // With baseline words in place, the missing matches are the reason reported and not a missing
    // baseline.
    set.Baseline.binWords = {3, 4};
    const QJsonObject distribution = DistributionJson(*TResultsDocument::CreateFromBinSet(set, QStringLiteral(".")));
    // One null per bin instead of an empty array, so the entries still line up with the labels.
    EXPECT_EQ(distribution["expected"].toArray(), (QJsonArray{QJsonValue::Null, QJsonValue::Null}));
    const QJsonObject statistics = distribution["statistics"].toObject();
    // The two reasons differ in wording because they count different things: this one the matches
    // in the bins, the dispersion's below the matches in the texts, of which this set has none.
    EXPECT_EQ(statistics["expectedNotDefined"].toString(), QStringLiteral("no matches in the bins"));
    EXPECT_TRUE(statistics["chiSquare"].toObject()["value"].isNull());
    EXPECT_TRUE(statistics["chiSquare"].toObject()["p"].isNull());
    EXPECT_TRUE(statistics["effectSizeW"].isNull());
    EXPECT_EQ(statistics["dispersion"].toObject()["notDefined"].toString(), QStringLiteral("no matches"));
}

// The window's line over distributions whose numbers are worked out in the comments.
TEST(StatisticsOutput, WindowLineShowsTheTestsOrWhyNot)
{
    const QString noBaseline = QStringLiteral("no baseline: the distribution was not made by a search");
    // One bin: E = n, nothing to test. Two texts of 12 and 8 words hold 3 and 2
    // matches: shares .6 and .4 of both, so DP = 0.
    TBinSet oneBin = makeBinSet({{btPosFromBegin, 1, -1, 5}});
    // E = 5 * 20 / 20 = 5. The 20 words equal the 12 + 8 of the two texts set next.
    oneBin.Baseline.binWords = {20};
    oneBin.Baseline.parts = {{QStringLiteral("a.txt"), 12, 3}, {QStringLiteral("b.txt"), 8, 2}};
    // n = 6, B = 6: E = 4, 2, 0. chi-square (6-4)^2/4 + (0-2)^2/2 = 3 on df 1,
    // p = erfc(sqrt(3 / 2)) = 0.0833; G-square 2 * 6 ln 1.5 = 4.87, p = erfc(sqrt(4.87 / 2))
    // = 0.0274; w = sqrt(3 / 6) = 0.707. No text was counted, so no dispersion.
    TBinSet lowCounts = makeBinSet({{btPosFromBegin, 1, -1, 6}, {btPosFromBegin, 2, -1, 0}, {btOther, -1, -1, 0}});
    lowCounts.Baseline.binWords = {4, 2, 0};
    TBinSet noMatches = makeBinSet({{btPosFromBegin, 1, -1, 0}, {btOther, -1, -1, 0}});
    // Words without matches. If this were left out, the row would report the missing baseline
    // instead.
    noMatches.Baseline.binWords = {5, 5};
    // No baseline is set, as for a distribution that was not made by a search.
    TBinSet restored = makeBinSet({{btPosFromBegin, 1, -1, 2}, {btOther, -1, -1, 0}});

    // Each row owns its document through a unique_ptr, which cannot be copied, so the loop below
    // has to take the rows by reference. The expected lines use three significant digits, 4.14e-08
    // where the longer output has 4.13994e-08. When the tests are not defined, one "statistics:
    // not defined" entry replaces the chi-square, G-square and effect size entries.
    const struct {
        const char *row;
        std::unique_ptr<TResultsDocument> document;
        QString line;
    } cases[] = {
        {"hand-computed", handComputedDistribution(),
         "chi-square: 34; df 2; p 4.14e-08 \u00B7 G-square: 29.7; df 2; p 3.48e-07 \u00B7 effect size w: 0.825 \u00B7 "
         "dispersion: DP 0.2; DPnorm 0.25; texts 3"},
        {"one bin", TResultsDocument::CreateFromBinSet(oneBin),
         "statistics: not defined (one bin) \u00B7 dispersion: DP 0; DPnorm 0; texts 2"},
        {"low expected counts", TResultsDocument::CreateFromBinSet(lowCounts),
         "chi-square: 3; df 1; p 0.0833 \u00B7 G-square: 4.87; df 1; p 0.0274 \u00B7 effect size w: 0.707 \u00B7 "
         "dispersion: not defined (no matches); texts 0 \u00B7 "
         "warning: expected count below 5 in 2 of 3 bins: the p-values are approximate"},
        {"no matches", TResultsDocument::CreateFromBinSet(noMatches),
         "statistics: not defined (no matches in the bins) \u00B7 dispersion: not defined (no matches); texts 0"},
        // Said once, although the dispersion is not defined either.
        {"no baseline", TResultsDocument::CreateFromBinSet(restored), "statistics: not defined (" + noBaseline + ")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatisticsLine(*c.document), c.line) << c.row;
}

TEST(StatisticsOutput, DataFileLinesCarryEveryBinThenTheStatistics)
{
    const QString noBaseline = QStringLiteral("not defined (no baseline: the distribution was not made by a search)");
    TBinSet restored = makeBinSet({{btPosFromBegin, 1, -1, 2}, {btOther, -1, -1, 0}});
    TBinSet lowCounts = makeBinSet({{btPosFromBegin, 1, -1, 6}, {btPosFromBegin, 2, -1, 0}, {btOther, -1, -1, 0}});
    lowCounts.Baseline.binWords = {4, 2, 0};
    // The data file holds two tables parted by an empty line: five columns per bin, then
    // statistic, value, df and p. Rows without df or p keep their commas, so each row of the
    // second table has four fields. Unlike the printed lines, the bins are listed even without a
    // baseline, with "not defined" in their cells, and DP and DPnorm have a row each. A warning,
    // when there is one, is the last row.
    const struct {
        const char *row;
        std::unique_ptr<TResultsDocument> document;
        QStringList lines;
    } cases[] = {
        {"hand-computed", handComputedDistribution(),
         {"position,observed,expected,observed/expected,residual", "1,30,12.5,2.4,4.94975",
          "2,10,12.5,0.8,-0.707107", "P,10,25,0.4,-3", "", "statistic,value,df,p", "matches in the bins,50,,",
          "words of the searched units in the bins,400,,", "chi-square,34,2,4.13994e-08",
          "G-square,29.7394,2,3.48468e-07", "effect size w,0.824621,,", "DP,0.2,,", "DPnorm,0.25,,", "texts,3,,"}},
        {"no baseline: the bins still, every value not defined", TResultsDocument::CreateFromBinSet(restored),
         {"position,observed,expected,observed/expected,residual", "1,2,not defined,not defined,not defined",
          "P,0,not defined,not defined,not defined", "", "statistic,value,df,p", "matches in the bins,2,,",
          "words of the searched units in the bins,0,,", "chi-square," + noBaseline + ",,",
          "G-square," + noBaseline + ",,", "effect size w," + noBaseline + ",,", "DP," + noBaseline + ",,",
          "DPnorm," + noBaseline + ",,", "texts,0,,"}},
        // E = 4, 2, 0 (worked out above): the last bin has no O/E and no residual.
        {"low expected counts", TResultsDocument::CreateFromBinSet(lowCounts),
         {"position,observed,expected,observed/expected,residual", "1,6,4,1.5,1", "2,0,2,0,-1.41421",
          "P,0,0,not defined,not defined", "", "statistic,value,df,p", "matches in the bins,6,,",
          "words of the searched units in the bins,6,,", "chi-square,3,1,0.0832645", "G-square,4.86558,1,0.0273976",
          "effect size w,0.707107,,", "DP,not defined (no matches),,", "DPnorm,not defined (no matches),,",
          "texts,0,,", "warning,expected count below 5 in 2 of 3 bins: the p-values are approximate,,"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatisticsDataLines(*c.document), c.lines) << c.row;
}

TEST(StatisticsOutput, DataFileIsWrittenAsTextLines)
{
    // Declared before the QFile and so destroyed after it: the file is closed by the time the
    // folder and its contents are removed.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("however.csv"));
    const auto document = handComputedDistribution();
    SaveStatisticsDataFile(*document, path);
    QFile file(path);
    // Opened without the Text flag, so the line ends are compared as they stand on disk.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content of the lines is checked in the test above; here only the way they are turned
    // into bytes matters, and that has to agree with textLinesBytes.
    EXPECT_EQ(file.readAll(), textLinesBytes(StatisticsDataLines(*document)));

    // A folder that is not there: the error names the file, and nothing is left.
    const QString missing = folder.filePath(QStringLiteral("missing/however.csv"));
    EXPECT_THROW(SaveStatisticsDataFile(*document, missing), FileError);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(StatisticsOutput, ExpectedCountsOnlyWhereTheyAreDefined)
{
    // Exact comparison of doubles is sound for these values, as 12.5 and 25 have exact binary
    // forms.
    EXPECT_EQ(ExpectedCounts(handComputedDistribution()->SavedBinSet()), (std::vector<double>{12.5, 12.5, 25}));
    TBinSet restored = makeBinSet({{btPosFromBegin, 1, -1, 2}, {btOther, -1, -1, 0}});
    // Empty rather than filled with zeros, because 0 is a valid expected count for a bin no word
    // falls into.
    EXPECT_TRUE(ExpectedCounts(restored).empty());
    TBinSet noMatches = makeBinSet({{btPosFromBegin, 1, -1, 0}});
    // The formula would give 0 * 5 / 5 = 0 here, but without matches the expected counts are not
    // defined, so the result is empty as well.
    noMatches.Baseline.binWords = {5};
    EXPECT_TRUE(ExpectedCounts(noMatches).empty());
}

} // namespace
