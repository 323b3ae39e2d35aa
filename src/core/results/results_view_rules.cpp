#include "core/results/results_view_rules.h"

#include <algorithm>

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

} // namespace

TFrequencyAxis FrequencyAxisFor(int highestCount, int maxMarks)
{
    const long long highest = std::max(highestCount, 0);
    // The span reaches one count above the tallest bar, so the bar never touches the top.
    const long long step = niceStep(highest + 1, std::max(maxMarks, 1));
    return TFrequencyAxis{int((highest / step + 1) * step), int(step)};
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
