#include "gui/results/histogram_chart.h"

#include "core/results/results_document.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kUprightAngle = -90;
constexpr int kFirstFrequencyMarks = 10;
// The window is small: the plot and its labels get the room the default margins take.
constexpr QMargins kChartMargins(6, 0, 12, 4);
// The marks stand above the bars, on white: the theme's colour is meant for inside a bar.
const QColor kMarkColour(0x40, 0x40, 0x40);

QBarSeries *barsOf(const TResultsDocument &document)
{
    auto *bars = new QBarSet(QString());
    QList<qreal> values;
    values.reserve(document.RowCount());
    for (int row = 0; row < document.RowCount(); ++row)
        values.append(document.RowFrequency(row));
    bars->append(values);
    bars->setLabelColor(kMarkColour);
    auto *series = new QBarSeries;
    series->append(bars);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    return series;
}

} // namespace

THistogramChart::THistogramChart(const TResultsDocument &document, QWidget *parent) : QChartView(parent)
{
    for (int row = 0; row < document.RowCount(); ++row) {
        FLabels.append(document.RowLabel(row));
        FHighest = std::max(FHighest, document.RowFrequency(row));
    }
    FAxisLabels = DistinctAxisLabels(FLabels);

    auto *chart = new QChart;
    chart->setTitle(QStringLiteral(" "));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(kChartMargins);
    FSeries = barsOf(document);
    chart->addSeries(FSeries);
    setChart(chart);
    createAxes(document.XAxisTitle);
    connect(chart, &QChart::plotAreaChanged, this, &THistogramChart::fitAxesToPlot);

    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Histogram"));
    for (QBarSet *set : FSeries->barSets())
        connect(set, &QBarSet::clicked, this, &THistogramChart::barClicked);
}

void THistogramChart::createAxes(const QString &binAxisTitle)
{
    // Labels on the values of the bars, which a category axis of bars cannot leave out
    // one by one.
    FBinAxis = new QCategoryAxis;
    FBinAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    FBinAxis->setTitleText(binAxisTitle);
    FBinAxis->setGridLineVisible(false);
    chart()->addAxis(FBinAxis, Qt::AlignBottom);
    FSeries->attachAxis(FBinAxis);

    FFrequencyAxis = new QValueAxis;
    FFrequencyAxis->setTitleText(QStringLiteral("Frequency"));
    FFrequencyAxis->setLabelFormat(QStringLiteral("%d"));
    chart()->addAxis(FFrequencyAxis, Qt::AlignLeft);
    FSeries->attachAxis(FFrequencyAxis);

    // Attaching fits the axes to the data; the scales are ours.
    FBinAxis->setStartValue(-0.5);
    FBinAxis->setRange(-0.5, FLabels.size() - 0.5);
    applyBinLayout(TBinAxisLayout());
    applyFrequencyScale(kFirstFrequencyMarks);
}

void THistogramChart::fitAxesToPlot(const QRectF &plot)
{
    const QFontMetricsF binFont(FBinAxis->labelsFont());
    FWidestLabel = 0;
    for (const QString &label : FLabels)
        FWidestLabel = std::max(FWidestLabel, binFont.horizontalAdvance(label));
    const TBinAxisLayout layout = BinAxisLayoutFor(int(FLabels.size()), plot.width(), FWidestLabel,
                                                   binFont.height(), chart()->size().height());
    if (!(layout == FBinLayout))
        applyBinLayout(layout);

    const QFontMetricsF markFont(FSeries->barSets().front()->labelFont());
    FSeries->setLabelsVisible(ValueMarksFit(int(FLabels.size()), plot.width(),
                                            markFont.horizontalAdvance(QString::number(FHighest)), markFont.height()));
    const int marks = FrequencyMarksFor(plot.height(), QFontMetricsF(FFrequencyAxis->labelsFont()).height());
    if (marks != FFrequencyMarks)
        applyFrequencyScale(marks);
}

void THistogramChart::applyBinLayout(const TBinAxisLayout &layout)
{
    FBinLayout = layout;
    for (const QString &label : FBinAxis->categoriesLabels())
        FBinAxis->remove(label);
    for (qsizetype bin = 0; bin < FAxisLabels.size(); bin += layout.LabelStep)
        FBinAxis->append(FAxisLabels[bin], qreal(bin));
    FBinAxis->setLabelsAngle(layout.Upright ? kUprightAngle : 0);
    // A label stands centred under its bar, so the last one may reach past the plot by
    // up to half its width.
    QMargins margins = kChartMargins;
    if (!layout.Upright)
        margins.setRight(std::max(margins.right(), int(std::ceil(FWidestLabel / 2))));
    chart()->setMargins(margins);
}

void THistogramChart::applyFrequencyScale(int marks)
{
    FFrequencyMarks = marks;
    const TFrequencyAxis scale = FrequencyAxisFor(FHighest, marks);
    FFrequencyAxis->setRange(0, scale.Max);
    FFrequencyAxis->setTickCount(scale.Max / scale.Step + 1);
}
