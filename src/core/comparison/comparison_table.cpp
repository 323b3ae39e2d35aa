/*
 * Computes the figures of a comparison from raw counts: shares, rates, expected counts, residuals
 * and the chi-square test. CompareGroups drives the work and takes the row and column totals
 * first, since the later steps build on them. Shares and cells are filled in whatever the outcome,
 * while the test figures are added only when obstacle finds no reason against them.
 */
#include "core/comparison/comparison_table.h"

#include "core/statistics/position_statistics.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

const char *const OneGroupReason = "one group";
const char *const OneGroupWithMatchesReason = "only one group has matches in the bins";
const char *const OneBinWithMatchesReason = "the matches fall into one bin only";

namespace {

using Cells = std::vector<std::vector<std::optional<double>>>;

qint64 rowTotal(const ComparisonGroup &group)
{
    // The qint64 start value makes the sum run in 64 bits; a plain 0 would add up in int.
    return std::accumulate(group.observed.begin(), group.observed.end(), qint64(0));
}

std::vector<qint64> columnTotals(const ComparisonTable &table)
{
    // Sized by the labels, so a table without groups still gets a zero per bin. The at() below
    // throws if a group has fewer counts than there are labels.
    std::vector<qint64> totals(size_t(table.labels.size()), 0);
    for (const ComparisonGroup &group : table.groups)
        for (size_t bin = 0; bin < totals.size(); ++bin)
            totals[bin] += group.observed.at(bin);
    return totals;
}

int positive(const std::vector<qint64> &totals)
{
    return int(std::count_if(totals.begin(), totals.end(), [](qint64 total) { return total > 0; }));
}

void fillShares(ComparisonTable &table)
{
    for (const ComparisonGroup &group : table.groups) {
        const qint64 row = rowTotal(group);
        std::vector<std::optional<double>> shares(group.observed.size());
        // A group without matches skips the loop and keeps its shares empty, which avoids dividing
        // by 0. Counts of 3 and 1 give 75 and 25.
        for (size_t bin = 0; row > 0 && bin < shares.size(); ++bin)
            shares[bin] = 100.0 * double(group.observed[bin]) / double(row);
        table.shares.push_back(std::move(shares));
        // For example, 5 matches in 20000 words give 250.
        table.perMillion.push_back(group.words > 0 ? std::optional<double>(1e6 * double(group.matches) /
                                                                           double(group.words))
                                                   : std::nullopt);
    }
}

// Expected counts and adjusted residuals, and the chi-square sum over the cells with E > 0.
double fillCells(ComparisonTable &table, const std::vector<qint64> &rows, const std::vector<qint64> &columns)
{
    const double n = double(table.matchesInBins);
    double chiSquare = 0;
    for (size_t group = 0; group < rows.size(); ++group) {
        const size_t bins = columns.size();
        std::vector<std::optional<double>> expected(bins), residuals(bins);
        for (size_t bin = 0; n > 0 && bin < bins; ++bin) {
            // With rows 10 and 30 and columns 20 and 20, n is 40 and the first cell expects 10 *
            // 20 / 40 = 5. If 8 were observed, the cell adds 9 / 5 = 1.8 to the sum; its variance
            // is 5 * 0.75 * 0.5 = 1.875 and its residual about 2.19.
            const double e = double(rows[group]) * double(columns[bin]) / n;
            expected[bin] = e;
            // The expected count stays recorded as 0, but the divisions below need more than that.
            if (e <= 0)
                continue;
            const double difference = double(table.groups[group].observed[bin]) - e;
            chiSquare += difference * difference / e;
            const double variance = e * (1 - double(rows[group]) / n) * (1 - double(columns[bin]) / n);
            // The variance is 0 when one group or one bin holds all matches; the residual then
            // stays empty.
            if (variance > 0)
                residuals[bin] = difference / std::sqrt(variance);
        }
        table.expected.push_back(std::move(expected));
        table.adjustedResiduals.push_back(std::move(residuals));
    }
    return chiSquare;
}

QString obstacle(const ComparisonTable &table, int groupsWithMatches, int binsWithMatches)
{
    // The order decides which reason is given when several apply: a single group without matches
    // is reported as one group.
    if (table.groups.size() < 2)
        return QString::fromLatin1(OneGroupReason);
    if (table.matchesInBins <= 0)
        return QString::fromLatin1(NoMatchesReason);
    if (groupsWithMatches < 2)
        return QString::fromLatin1(OneGroupWithMatchesReason);
    if (table.labels.size() < 2)
        return QString::fromLatin1(OneBinReason);
    if (binsWithMatches < 2)
        return QString::fromLatin1(OneBinWithMatchesReason);
    return QString();
}

} // namespace

qint64 ComparisonTable::groupMatchesInBins(size_t group) const
{
    return rowTotal(groups.at(group));
}

ComparisonTable CompareGroups(ComparisonTable table)
{
    std::vector<qint64> rows;
    for (const ComparisonGroup &group : table.groups)
        rows.push_back(rowTotal(group));
    const std::vector<qint64> columns = columnTotals(table);
    // Must be set before fillCells, which takes n from the table.
    table.matchesInBins = std::accumulate(rows.begin(), rows.end(), qint64(0));
    // This step and the next append to the table's lists, so those must arrive empty.
    fillShares(table);
    const double chiSquare = fillCells(table, rows, columns);
    const int groupsWithMatches = positive(rows);
    const int binsWithMatches = positive(columns);
    table.notDefined = obstacle(table, groupsWithMatches, binsWithMatches);
    if (!table.notDefined.isEmpty())
        return table;
    // At least 1 here, because obstacle has ruled out fewer than two groups or two bins with
    // matches.
    table.df = (groupsWithMatches - 1) * (binsWithMatches - 1);
    table.chiSquare = chiSquare;
    const boost::math::chi_squared_distribution<double> distribution(table.df);
    // The complement gives the upper tail directly; 1 - cdf would lose the digits of a very small
    // p.
    table.p = boost::math::cdf(boost::math::complement(distribution, chiSquare));
    // With chi-square 4.8, n 40 and two groups over two bins, this is 1 and V is sqrt(4.8 / 40),
    // about 0.35.
    const int smaller = std::min(groupsWithMatches, binsWithMatches) - 1;
    table.cramersV = std::sqrt(chiSquare / (double(table.matchesInBins) * smaller));
    return table;
}

QString ComparisonUnitName(TBinSetKind kind)
{
    switch (kind) {
    case bskSentence:
        return QStringLiteral("sentence");
    case bskPargraph:
        return QStringLiteral("paragraph");
    case bskSection:
        return QStringLiteral("section");
    case bskText:
        return QStringLiteral("text");
    }
    return QString();
}
