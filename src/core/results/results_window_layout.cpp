#include "core/results/results_window_layout.h"

#include "core/results/results_view_rules.h"

#include <algorithm>

namespace {

// Room for the frequency axis with its title and labels, and for the bin labels and the
// axis title under the plot.
constexpr int kAxesWidth = 48;
constexpr int kAxesHeight = 56;
constexpr int kPlotHeight = 30;
constexpr int kPixelsPerBar = 4;
constexpr int kWidestMinimum = 320;

}  // namespace

TChartMinimum HistogramMinimumSize(int binCount)
{
    const int plot = std::max(binCount, 1) * kPixelsPerBar;
    return {std::min(kAxesWidth + plot, kWidestMinimum), kAxesHeight + kPlotHeight};
}

TResultsPaneWidths ResultsPaneWidths(int width, int tableColumnsWidth, int designWidth, int chartMinimumWidth,
                                     int tableMinimum)
{
    const int wanted = std::clamp(width / 3, std::min(tableColumnsWidth, designWidth), designWidth);
    const int table = std::max(std::min(wanted, width - chartMinimumWidth), tableMinimum);
    return {std::max(width - table, 0), table};
}

TTableColumnWidths ResultsTableColumnWidths(int width, int designWidth, int needed0, int needed1)
{
    if (width >= designWidth)
        return {ResultsTableColumnWidth(width, 0), ResultsTableColumnWidth(width, 1)};
    // As the usual shares: 2 for the column lines of each.
    const int inner = width - 4;
    const int spare = std::max(inner - needed0 - needed1, 0);
    const int position = needed0 + spare * 6 / 10;
    return {position, std::max(inner - position, needed1)};
}

int InformationLinesHeight(int areaHeight, int informationHeight, int chartMinimumHeight, int lineHeight)
{
    const int left = std::min(areaHeight - chartMinimumHeight, areaHeight * 2 / 5);
    return std::max(std::min(informationHeight, left), std::min(lineHeight, informationHeight));
}
