#include "core/results/results_view_rules.h"

#include <QHash>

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

// Free space between two value marks, as a share of a mark's height.
constexpr double kLabelGapShare = 0.5;
// Free space either side of a bin label, in pixels.
constexpr double kLabelPadding = 5;
constexpr int kLargestPlainStep = 5;
// More marks than this on the frequency axis only add clutter, however tall it is.
constexpr int kMostFrequencyMarks = 10;
// Upright bin labels and the axis title take at most this share of the chart's height.
constexpr double kUprightHeightShare = 0.25;
constexpr double kLargestMarker = 11;
constexpr double kSmallestMarker = 4;
constexpr double kMarkerSlotShare = 0.8;

// Label steps of up to kLargestPlainStep bins as they come (every third label is fine),
// longer ones in round numbers.
int nextLabelStep(int step)
{
    return step < kLargestPlainStep ? step + 1 : int(niceStep(step + 1, 1));
}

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
    return std::clamp(int(plotHeight / (2 * labelHeight)), 1, kMostFrequencyMarks);
}

TBinAxisLayout BinAxisLayoutFor(int binCount, double plotWidth, double widestLabel, double labelHeight,
                                double chartHeight)
{
    if (binCount <= 0 || !(plotWidth > 0))
        return {};
    // The chart gives its bottom axis a share of its height only; upright labels longer
    // than that would be cut.
    const bool uprightFits = widestLabel + labelHeight <= chartHeight * kUprightHeightShare;
    for (int step = 1;; step = nextLabelStep(step)) {
        // The axis shares its width out evenly: one share per label and one more.
        const int labels = (binCount + step - 1) / step;
        const double room = plotWidth / (labels + 1) - 2 * kLabelPadding;
        if (widestLabel <= room)
            return {false, step};
        if (uprightFits && labelHeight <= room)
            return {true, step};
        if (labels == 1)
            return {false, step};
    }
}

QStringList DistinctAxisLabels(const QStringList &labels)
{
    QStringList distinct;
    distinct.reserve(labels.size());
    QHash<QString, int> seen;
    for (const QString &label : labels) {
        const int before = seen[label]++;
        distinct.append(label + QString(before, QChar(0x200B)));
    }
    return distinct;
}

bool ValueMarksFit(int binCount, double plotWidth, double widestMark, double markHeight)
{
    if (binCount <= 0)
        return true;
    return widestMark + markHeight * kLabelGapShare <= plotWidth / binCount;
}

double ExpectedMarkerSize(int binCount, double plotWidth)
{
    if (binCount <= 0 || !(plotWidth > 0))
        return kLargestMarker;
    return std::clamp(plotWidth / binCount * kMarkerSlotShare, kSmallestMarker, kLargestMarker);
}

TVerticalSpan ValueMarkSpan(double barTop, double markHeight, const std::optional<TVerticalSpan> &expectedMarker,
                            double gap)
{
    TVerticalSpan mark{barTop - gap - markHeight, barTop - gap};
    const bool covered = expectedMarker && expectedMarker->Top < mark.Bottom && expectedMarker->Bottom > mark.Top;
    if (covered)
        mark = {expectedMarker->Top - gap - markHeight, expectedMarker->Top - gap};
    return mark;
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

QString HistogramBarName(const QString &label, int count)
{
    return QStringLiteral("%1: %2").arg(label).arg(count);
}
