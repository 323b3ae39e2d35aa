// tarnvale-cli search --statistics and --format json.

#include "cli_runner.h"
#include "text_output.h"

#include "core/jobs/test_job.h"
#include "core/statistics/statistics_text.h"
#include "support/qt_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Both files go into every search here, so a pattern found in a.txt alone still has b.txt as a
// text without matches.
QStringList searchArguments(const char *pattern)
{
    return {"search", "--pattern", pattern, fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")};
}

// For table cells: JSON null becomes the bare words, as the reason is given elsewhere and not in
// each cell. Numbers go through FormatStatistic, so that the full JSON value is compared in the
// text's rounding.
QString cell(const QJsonValue &value)
{
    return value.isNull() ? QStringLiteral("not defined") : FormatStatistic(value.toDouble());
}

// For single lines, where the reason stands in brackets after the words. The reason is read only
// if the value is null.
QString valueOrReason(const QJsonValue &value, const QJsonValue &reason)
{
    return value.isNull() ? QStringLiteral("not defined (%1)").arg(reason.toString()) : FormatStatistic(value.toDouble());
}

QString fitLine(const QString &name, const QJsonObject &fit, const QJsonValue &reason)
{
    // Without a value there is no df or p to show, so the line ends after the reason.
    if (fit["value"].isNull())
        return name + QStringLiteral(": ") + valueOrReason(fit["value"], reason);
    // The first arg call fills %1 and %2 in one pass; the following ones each fill the lowest
    // marker left, df as %3 and then p as %4. The order of the calls is therefore the order of the
    // line.
    return QStringLiteral("%1: %2; df %3; p %4")
        .arg(name, FormatStatistic(fit["value"].toDouble()))
        .arg(fit["df"].toInt())
        .arg(FormatPValue(fit["p"].toDouble()));
}

// What the text output must say of a distribution, given its JSON object.
QStringList linesFromJson(const QJsonObject &distribution)
{
    // Rebuilds the block in the order the text output prints it. The caller compares whole lists,
    // so a line moved, added or dropped here fails the test just as a wrong number does.
    const QJsonArray labels = distribution["labels"].toArray();
    const QJsonArray observed = distribution["observed"].toArray();
    const QJsonObject statistics = distribution["statistics"].toObject();
    QStringList lines{distribution["title"].toString()};
    // These first lines are the plain table, "label,count"; labels and observed run in parallel,
    // one entry for each bin.
    for (qsizetype i = 0; i < labels.size(); ++i)
        lines.append(labels[i].toString() + u',' + QString::number(observed[i].toInteger()));
    lines.append(QStringLiteral("statistics: %1 matches in the bins, %2 words of the searched units in the bins")
                     .arg(statistics["matchesInBins"].toInteger())
                     .arg(statistics["baselineWords"].toInteger()));
    // A null reason means the expected counts exist and the second table follows; otherwise a
    // single line with the reason takes its place.
    if (statistics["expectedNotDefined"].isNull()) {
        lines.append(QStringLiteral("position,observed,expected,observed/expected,residual"));
        // The expected, ratios and residuals arrays use the same index as the labels. Each cell is
        // tested for null by itself, so one undefined ratio does not hide the rest of its row.
        for (qsizetype i = 0; i < labels.size(); ++i)
            lines.append(QStringList{labels[i].toString(), QString::number(observed[i].toInteger()),
                                     cell(distribution["expected"][i]), cell(distribution["ratios"][i]),
                                     cell(distribution["residuals"][i])}
                             .join(u','));
    } else {
        lines.append(QStringLiteral("expected counts: not defined (%1)").arg(statistics["expectedNotDefined"].toString()));
    }
    // One reason serves chi-square, G-square and the effect size; dispersion below has a reason of
    // its own, as it can be undefined apart from them.
    const QJsonValue testReason = statistics["testNotDefined"];
    lines.append(fitLine(QStringLiteral("chi-square"), statistics["chiSquare"].toObject(), testReason));
    lines.append(fitLine(QStringLiteral("G-square"), statistics["gSquare"].toObject(), testReason));
    lines.append(QStringLiteral("effect size w: ") + valueOrReason(statistics["effectSizeW"], testReason));
    const QJsonObject dispersion = statistics["dispersion"].toObject();
    // Built beforehand because the number of texts ends the dispersion line in both cases, defined
    // or not.
    const QString texts = QStringLiteral("; texts %1").arg(dispersion["texts"].toInt());
    if (dispersion["dp"].isNull())
        lines.append(QStringLiteral("dispersion: not defined (%1)").arg(dispersion["notDefined"].toString()) + texts);
    else
        lines.append(QStringLiteral("dispersion: DP %1; DPnorm %2")
                         .arg(FormatStatistic(dispersion["dp"].toDouble()),
                              FormatStatistic(dispersion["dpNorm"].toDouble()))
                     + texts);
    // The warning is the last line, and there is none at all when the member is null.
    if (!statistics["warning"].isNull())
        lines.append(QStringLiteral("warning: ") + statistics["warning"].toString());
    return lines;
}

TEST(CliStatistics, JsonParsesAndCarriesTheNumbersOfTheTextOutput)
{
    CliRunner cli;
    // Found at the start of sentences and inside them; found in one text only; not found.
    for (const char *pattern : {"the", "cat", "zebra"}) {
        SCOPED_TRACE(pattern);
        const CliResult text = cli.run(QStringList(searchArguments(pattern)) << "--statistics");
        // No --statistics here: the JSON output carries the statistics without being asked, while
        // the text output needs the option.
        const CliResult json = cli.run(QStringList(searchArguments(pattern)) << "--format" << "json");
        ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
        ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_EQ(document["pattern"].toString(), QString::fromLatin1(pattern));
        const QJsonArray distributions = document["distributions"].toArray();
        const std::vector<QStringList> chunks = distributionChunks(text.out);
        // Both sizes are checked before the loop, which indexes the two lists with the same i.
        ASSERT_EQ(size_t(distributions.size()), chunks.size());
        ASSERT_EQ(chunks.size(), 4u);   // the default settings compute all four
        // The JSON array and the printed blocks have to be in the same order too, as they are
        // paired by position and not by title.
        for (size_t i = 0; i < chunks.size(); ++i)
            EXPECT_EQ(chunks[i], linesFromJson(distributions[qsizetype(i)].toObject())) << "distribution " << i;
    }
}

TEST(CliStatistics, FollowEachTableAndLeaveItAsItWas)
{
    CliRunner cli;
    const CliResult plain = cli.run(searchArguments("the"));
    const CliResult textFormat = cli.run(QStringList(searchArguments("the")) << "--format" << "text");
    const CliResult withStatistics = cli.run(QStringList(searchArguments("the")) << "--statistics");
    ASSERT_EQ(plain.exitCode, 0);
    // Naming the text format must give byte for byte what the search prints without --format.
    EXPECT_EQ(textFormat.out, plain.out);

    const std::vector<QStringList> tables = distributionChunks(plain.out);
    const std::vector<QStringList> blocks = distributionChunks(withStatistics.out);
    ASSERT_EQ(blocks.size(), tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(blocks[i].mid(0, tables[i].size()), tables[i]) << "distribution " << i;
        EXPECT_TRUE(blocks[i].at(tables[i].size()).startsWith(QStringLiteral("statistics: "))) << "distribution " << i;
    }
}

// "the" is 4 of a.txt's 14 words and none of b.txt's 7: shares of words 2/3 and 1/3,
// of matches 1 and 0, so DP = (1/3 + 1/3) / 2 = 1/3 and DPnorm = (1/3) / (1 - 1/3) = 0.5.
TEST(CliStatistics, DispersionComesFromEachTextsWords)
{
    CliRunner cli;
    const CliResult result = cli.run(QStringList(searchArguments("the")) << "--distributions" << "text"
                                                                         << "--statistics");
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The line ends on both sides make this match a whole line, so nothing may stand before or
    // after these values. "texts 2" counts b.txt as well, although it holds no match.
    EXPECT_TRUE(result.out.contains("\ndispersion: DP 0.333333; DPnorm 0.5; texts 2\n")) << result.out.toStdString();
}

} // namespace
