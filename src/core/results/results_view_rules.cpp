#include "core/results/results_view_rules.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest step of 1, 2 or 5 times a power of ten that covers `span` in at most
// `marks` steps.
long long niceStep(long long span, int marks)
{
    for (long long power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (factor * power * marks >= span)
                return factor * power;
        }
    }
}

// Free space between two labels, as a share of a label's height.
constexpr double kLabelGapShare = 0.5;
// Steps of up to this many bins are taken as they are, longer ones rounded up to
// 10, 20, 50, 100, ...
constexpr long long kLargestPlainStep = 5;
// Upright bin labels and the axis title take at most this share of the chart's height.
constexpr double kUprightHeightShare = 0.25;

} // namespace

TFrequencyAxis FrequencyAxisFor(int highestCount, int maxMarks)
{
    const long long highest = std::max(highestCount, 0);
    // A tenth of the tallest bar (at least one count) stays free above it for its mark.
    const long long span = highest + std::max(1LL, highest / 10);
    const long long step = niceStep(span, std::max(maxMarks, 1));
    return TFrequencyAxis{int((span + step - 1) / step * step), int(step)};
}

int FrequencyMarksFor(double plotHeight, double labelHeight)
{
    if (!(labelHeight > 0) || !(plotHeight > 0))
        return 1;
    return std::max(1, int(plotHeight / (2 * labelHeight)));
}

TBinAxisLayout BinAxisLayoutFor(int binCount, double plotWidth, double widestLabel, double labelHeight,
                                double chartHeight)
{
    if (binCount <= 0 || !(plotWidth > 0))
        return {};
    const double perBin = plotWidth / binCount;
    const double gap = labelHeight * kLabelGapShare;
    const auto stepFor = [perBin](double room) {
        // Small steps as they come (every third label is fine); long ones in round numbers.
        const long long bins = (long long)std::ceil(room / perBin);
        return int(bins <= kLargestPlainStep ? bins : niceStep(bins, 1));
    };
    const int sideBySide = stepFor(widestLabel + gap);
    // The chart gives its bottom axis a share of its height only; upright labels longer
    // than that would be cut.
    const bool uprightFits = widestLabel + labelHeight <= chartHeight * kUprightHeightShare;
    const int upright = uprightFits ? stepFor(labelHeight + gap) : sideBySide;
    if (upright < sideBySide)
        return {true, upright};
    return {false, sideBySide};
}

bool ValueMarksFit(int binCount, double plotWidth, double widestMark, double markHeight)
{
    if (binCount <= 0)
        return true;
    return widestMark + markHeight * kLabelGapShare <= plotWidth / binCount;
}

int ResultsTableColumnWidth(int tableWidth, int column)
{
    const double share = column == 0 ? 0.6 : 0.4;
    return int(tableWidth * share) - 2;
}

THistogramImageFormat HistogramImageFormat(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return THistogramImageFormat::Png;
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return THistogramImageFormat::Svg;
    return THistogramImageFormat::Bmp;
}
