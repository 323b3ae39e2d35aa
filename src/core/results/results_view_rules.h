#pragma once
// How the distribution window lays out what it shows, where that needs no drawing: the
// scale of the frequency axis, how the bin labels fit under the bars, where the counts
// and the expected counts' markers stand over them, the widths of the table's columns,
// the file dialogs of its Save commands and the image format a chosen file name asks
// for.

#include <QString>
#include <QStringList>

#include <optional>

// The frequency axis runs from 0 to Max with a mark every Step. Both are whole numbers:
// a frequency is a count, so the axis never shows fractions. Max stays above the
// tallest bar, so that its value mark has room inside the chart.
struct TFrequencyAxis {
    int Max = 1;
    int Step = 1;
};
// `highestCount` is the largest bin count (0 or more); at most `maxMarks` steps.
TFrequencyAxis FrequencyAxisFor(int highestCount, int maxMarks = 10);
// How many steps a frequency axis `plotHeight` high has room for with labels
// `labelHeight` high: one label every two label heights, at least one step and at most
// ten.
int FrequencyMarksFor(double plotHeight, double labelHeight);

// How the bin labels stand under the bars. The axis gives each label an even share of
// its width (one share per label and one more, less a padding of 5 either side) and
// the labels a quarter of the chart's height at most. A label stands side by side
// when the widest fits its share, else upright when that fits; when neither does,
// only every LabelStep-th bin is labelled (a step of up to 5, else 10, 20, 50, 100,
// ...), starting with the first, with the smallest step at which one of them fits.
// So a label is never cut short.
struct TBinAxisLayout {
    bool Upright = false;
    int LabelStep = 1;
    bool operator==(const TBinAxisLayout &) const = default;
};
// All sizes in the same unit (pixels): the width of the plot, the width of the widest
// label, the height of a label, the height of the whole chart.
TBinAxisLayout BinAxisLayoutFor(int binCount, double plotWidth, double widestLabel, double labelHeight,
                                double chartHeight);

// The bin labels as the chart's axis takes them: each one once, so a label that
// repeats an earlier one (two "P" bins, a position given twice) gets one zero-width
// space more for every time it came before. They look the same.
QStringList DistinctAxisLabels(const QStringList &labels);

// Whether the value marks (the counts above the bars) stand clear of each other: the
// widest, with a small gap, fits the width of a bar. Otherwise the window leaves them
// out, as a row of overlapping numbers helps no one; the table still shows every count.
bool ValueMarksFit(int binCount, double plotWidth, double widestMark, double markHeight);

// The size in pixels of the markers of the expected counts: 11, or less where the bars
// stand close, so that neighbouring markers keep apart (at most 80 % of the width a bar
// has with its gap), but never below 4, where a marker would no longer be seen.
double ExpectedMarkerSize(int binCount, double plotWidth);

// A stretch of the chart from Top down to Bottom, in pixels (y grows downwards).
struct TVerticalSpan {
    double Top = 0;
    double Bottom = 0;
};
// Where the value mark of a bar (`markHeight` high) stands: `gap` above the top of the
// bar, unless the marker of the bin's expected count would cover part of it there;
// then `gap` above that marker, so that the count stays readable. Returns the span of
// the mark.
TVerticalSpan ValueMarkSpan(double barTop, double markHeight, const std::optional<TVerticalSpan> &expectedMarker,
                            double gap);

// The name of a bar on the accessibility bus: its bin label and count, "1#: 12".
QString HistogramBarName(const QString &label, int count);

// Width of table column 0 ("Position", 60 %) or 1 ("Frequency", 40 %) of a table
// `tableWidth` wide: the share, truncated, less 2 for the column lines.
int ResultsTableColumnWidth(int tableWidth, int column);

// "Save" > "Histogram...": a bitmap of 1200 x 900, also offered as PNG and SVG.
inline const QString SaveImageFilter = QStringLiteral(
    "Bitmap files (*.bmp)|*.bmp|PNG images (*.png)|*.png|SVG images (*.svg)|*.svg");
inline const QString SaveImageSuffix = QStringLiteral("bmp");
constexpr int HistogramImageWidth = 1200;
constexpr int HistogramImageHeight = 900;

// The image is written in the format its file name ends with (any letter case); any
// other name gets a bitmap, which is what the command is for.
enum class THistogramImageFormat { Bmp, Png, Svg };
THistogramImageFormat HistogramImageFormat(const QString &fileName);

// "Save" > "Data to File (.csv)".
inline const QString SaveDataFilter =
    QStringLiteral("Comma-separated data files (.csv)|*.csv|All files|*.*");
inline const QString SaveDataSuffix = QStringLiteral("csv");
