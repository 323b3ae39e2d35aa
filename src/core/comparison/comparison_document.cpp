/*
 * Turns the bin sets of one comparison into the texts and numbers that a window or a data file
 * shows. CreateFromComparison copies the sets out of a finished comparison, and SetGroups stores
 * them and computes FTable from them; the accessors then read the two by group and bin index.
 * SetGroups must therefore have run before a figure is asked for. A group index means the same
 * group in FSets.sets and in each per-group list of FTable.
 */
#include "core/comparison/comparison_document.h"

#include "core/common/csv_text.h"
#include "core/common/text_lines_file.h"
#include "core/results/results_titles.h"
#include "core/statistics/statistics_text.h"

namespace {

// As the distribution window fits itself into the main window.
constexpr int kMainWindowMargin = 30;
// Both constants count significant digits, not decimal places.
constexpr int kWindowDigits = 3;
constexpr int kFileDigits = 6;

// The order here must match TableHeaders and the header line in DataLines, because cellText picks
// its value by this number.
enum Column { GroupColumn, PositionColumn, ObservedColumn, ShareColumn, ExpectedColumn, ResidualColumn };

QString figure(const std::optional<double> &value, int significantDigits)
{
    return value ? FormatStatistic(*value, significantDigits) : QStringLiteral("not defined");
}

} // namespace

// Copies the bin sets, so each document owns its groups and does not depend on the comparison
// staying alive.
std::vector<std::unique_ptr<TComparisonDocument>> TComparisonDocument::CreateFromComparison(
    const TComparison &comparison)
{
    std::vector<std::unique_ptr<TComparisonDocument>> documents;
    if (comparison.cancelled)
        return documents;
    for (const TComparisonSets &kind : comparison.kinds) {
        auto document = std::make_unique<TComparisonDocument>();
        document->Title = ComparisonTitle(comparison, kind.kind);
        document->Grouping = ComparisonGroupingText(comparison.grouping);
        document->Patterns = comparison.patterns;
        document->FromSearch = true;
        // Starts with all the names and no sets; the loop adds the sets in the same order, which
        // keeps each name paired with its set by index.
        TComparisonSets sets{kind.kind, kind.names, {}};
        for (const TBinSet &set : kind.sets) {
            TBinSet copy;
            set.CopyTo(copy);
            // Kind and Pattern are assigned separately, so the copy agrees with its source in
            // both, whatever CopyTo itself carries over.
            copy.Kind = set.Kind;
            copy.Pattern = set.Pattern;
            sets.sets.push_back(std::move(copy));
        }
        document->SetGroups(std::move(sets));
        documents.push_back(std::move(document));
    }
    return documents;
}

// FTable is computed from FSets, since `sets` has been moved from by then. Replacing both here
// keeps the figures in step with the bins.
void TComparisonDocument::SetGroups(TComparisonSets sets)
{
    FSets = std::move(sets);
    FTable = ComparisonTableOf(FSets);
}

const QString &TComparisonDocument::GroupName(int group) const
{
    return FTable.groups.at(size_t(group)).name;
}

const QString &TComparisonDocument::BinLabel(int bin) const
{
    return FTable.labels.at(bin);
}

// The reference leads into the document's own sets, so a later SetGroups or LoadSettingsFromXML
// invalidates it.
const TBin &TComparisonDocument::Bin(int group, int bin) const
{
    return FSets.sets.at(size_t(group)).GetBin(bin);
}

double TComparisonDocument::BarValue(int group, int bin) const
{
    if (ShowCounts)
        return double(FTable.groups.at(size_t(group)).observed.at(size_t(bin)));
    // A share that is not defined gives a bar of height 0, while BarName still says "not defined"
    // for it.
    return FTable.shares.at(size_t(group)).at(size_t(bin)).value_or(0);
}

// Gives both share and count, whatever ShowCounts says: 3 of a group's 4 matches in a bin read as
// "75% (3)".
QString TComparisonDocument::BarName(int group, int bin) const
{
    const std::optional<double> &share = FTable.shares.at(size_t(group)).at(size_t(bin));
    return QStringLiteral("%1, %2: %3% (%4)")
        .arg(GroupName(group), BinLabel(bin), figure(share, kWindowDigits))
        .arg(FTable.groups.at(size_t(group)).observed.at(size_t(bin)));
}

QString TComparisonDocument::ValueAxisTitle() const
{
    return ShowCounts ? QStringLiteral("Frequency") : QStringLiteral("Share of the group's matches (%)");
}

QString TComparisonDocument::BinAxisTitle() const
{
    // Without groups there is no set to take a title from, and front() on an empty vector is
    // undefined.
    if (FSets.sets.empty())
        return QString();
    return ResultsAxisTitle(FSets.sets.front());
}

QStringList TComparisonDocument::GroupLines() const
{
    QStringList lines;
    for (size_t group = 0; group < FTable.groups.size(); ++group) {
        const ComparisonGroup &g = FTable.groups[group];
        // The rate takes the six digits of the file: 20 matches in 17198 words are 1162.93 per
        // million, which three digits would blur to about 1160.
        lines.append(QStringLiteral("%1: %2 matches, %3 words, %4 per million words")
                         .arg(g.name)
                         .arg(g.matches)
                         .arg(g.words)
                         .arg(figure(FTable.perMillion[group], kFileDigits)));
    }
    return lines;
}

QString TComparisonDocument::TestLine() const
{
    // An empty reason is what permits dereferencing the three optionals below; ComparisonTableOf
    // has to fill them whenever it gives no reason.
    if (!FTable.notDefined.isEmpty())
        return QStringLiteral("test: not defined (%1)").arg(FTable.notDefined);
    return QStringLiteral("chi-square: %1; df %2; p %3 \u00b7 Cramer's V: %4")
        .arg(FormatStatistic(*FTable.chiSquare, kWindowDigits))
        .arg(FTable.df)
        .arg(FormatPValue(*FTable.p, kWindowDigits))
        .arg(FormatStatistic(*FTable.cramersV, kWindowDigits));
}

QString TComparisonDocument::ConcordanceCaption(int group, int bin) const
{
    return Title + QStringLiteral(", group: ") + GroupName(group) + QStringLiteral(", position: ") + BinLabel(bin);
}

QStringList TComparisonDocument::TableHeaders()
{
    return {QStringLiteral("Group"),    QStringLiteral("Position"), QStringLiteral("Observed"),
            QStringLiteral("Share %"),  QStringLiteral("Expected"), QStringLiteral("Adjusted residual")};
}

QString TComparisonDocument::Cell(int row, int column) const
{
    return cellText(row, column, kWindowDigits, false);
}

// Rows run through all bins of one group before the next group: with 3 bins, row 4 is group 1, bin
// 1, both counted from 0. The row must be below RowCount(); that is 0 when there are no bins, so
// no valid row divides by zero.
QString TComparisonDocument::cellText(int row, int column, int significantDigits, bool quoted) const
{
    const int bins = BinCount();
    const size_t group = size_t(row / bins);
    const size_t bin = size_t(row % bins);
    switch (column) {
    case GroupColumn:
        return quoted ? CsvField(FTable.groups.at(group).name) : FTable.groups.at(group).name;
    case PositionColumn:
        return FTable.labels.at(qsizetype(bin));
    case ObservedColumn:
        return QString::number(FTable.groups.at(group).observed.at(bin));
    case ShareColumn:
        return figure(FTable.shares.at(group).at(bin), significantDigits);
    case ExpectedColumn:
        return figure(FTable.expected.at(group).at(bin), significantDigits);
    case ResidualColumn:
        return figure(FTable.adjustedResiduals.at(group).at(bin), significantDigits);
    default:
        return QString();
    }
}

QStringList TComparisonDocument::DataLines() const
{
    QStringList lines{QStringLiteral("group,position,observed,share %,expected,adjusted residual")};
    const int columns = int(TableHeaders().size());
    for (int row = 0; row < RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells.append(cellText(row, column, kFileDigits, true));
        // The cells are joined as they are, so any quoting must already have been done by
        // cellText.
        lines.append(cells.join(QLatin1Char(',')));
    }
    return lines;
}

void TComparisonDocument::SaveDataFile(const QString &path) const
{
    writeTextLinesFile(path, DataLines());
}

// Only shrinks, each dimension on its own, and leaves the position alone: in a client area 700
// wide, a width of 760 becomes 670, while a width of 600 stays.
void TComparisonDocument::CheckPosition(int mainClientWidth, int mainClientHeight)
{
    if (mainClientWidth - kMainWindowMargin < Geometry.Width)
        Geometry.Width = mainClientWidth - kMainWindowMargin;
    if (mainClientHeight - kMainWindowMargin < Geometry.Height)
        Geometry.Height = mainClientHeight - kMainWindowMargin;
}
