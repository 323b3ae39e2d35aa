#include "gui/results/histogram_chart.h"

#include "core/results/results_document.h"

#include <QBarCategoryAxis>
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

// Every bar labelled, in the middle of its bar.
QAbstractAxis *everyBinAxis(const QStringList &labels)
{
    auto *axis = new QBarCategoryAxis;
    axis->append(labels);
    return axis;
}

// Only every step-th bar labelled, under its bar; the other bars stay unlabelled.
QAbstractAxis *thinnedBinAxis(const QStringList &labels, int step)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(-0.5);
    for (qsizetype bin = 0; bin < labels.size(); bin += step)
        axis->append(labels[bin], qreal(bin));
    axis->setRange(-0.5, labels.size() - 0.5);
    return axis;
}

} // namespace

THistogramChart::THistogramChart(const TResultsDocument &document, QWidget *parent) : QChartView(parent)
{
    for (int row = 0; row < document.RowCount(); ++row) {
        FLabels.append(document.RowLabel(row));
        FHighest = std::max(FHighest, document.RowFrequency(row));
    }
    FAxisTitle = document.XAxisTitle;

    auto *chart = new QChart;
    chart->setTitle(QStringLiteral(" "));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    FSeries = barsOf(document);
    chart->addSeries(FSeries);
    setChart(chart);
    setBinAxis(TBinAxisLayout());
    setFrequencyMarks(10);
    connect(chart, &QChart::plotAreaChanged, this, &THistogramChart::fitAxesToPlot);

    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Histogram"));
    for (QBarSet *set : FSeries->barSets())
        connect(set, &QBarSet::clicked, this, &THistogramChart::barClicked);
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
        setBinAxis(layout);
    const QFontMetricsF markFont(FSeries->barSets().front()->labelFont());
    FSeries->setLabelsVisible(ValueMarksFit(int(FLabels.size()), plot.width(),
                                            markFont.horizontalAdvance(QString::number(FHighest)), markFont.height()));
    const int marks = FrequencyMarksFor(plot.height(), QFontMetricsF(FFrequencyAxis->labelsFont()).height());
    if (marks != FFrequencyMarks)
        setFrequencyMarks(marks);
}

void THistogramChart::setBinAxis(const TBinAxisLayout &layout)
{
    if (FBinAxis) {
        chart()->removeAxis(FBinAxis);
        delete FBinAxis;
    }
    FBinLayout = layout;
    FBinAxis = layout.LabelStep == 1 ? everyBinAxis(FLabels) : thinnedBinAxis(FLabels, layout.LabelStep);
    FBinAxis->setTitleText(FAxisTitle);
    FBinAxis->setGridLineVisible(false);
    FBinAxis->setLabelsAngle(layout.Upright ? kUprightAngle : 0);
    // A thinned label stands centred under its bar, so the last one reaches past the
    // plot by up to half its width.
    QMargins margins = kChartMargins;
    if (layout.LabelStep > 1 && !layout.Upright)
        margins.setRight(std::max(margins.right(), int(std::ceil(FWidestLabel / 2))));
    chart()->setMargins(margins);
    chart()->addAxis(FBinAxis, Qt::AlignBottom);
    FSeries->attachAxis(FBinAxis);
}

void THistogramChart::setFrequencyMarks(int marks)
{
    if (!FFrequencyAxis) {
        FFrequencyAxis = new QValueAxis;
        FFrequencyAxis->setTitleText(QStringLiteral("Frequency"));
        FFrequencyAxis->setLabelFormat(QStringLiteral("%d"));
        chart()->addAxis(FFrequencyAxis, Qt::AlignLeft);
        FSeries->attachAxis(FFrequencyAxis);
    }
    FFrequencyMarks = marks;
    const TFrequencyAxis scale = FrequencyAxisFor(FHighest, marks);
    FFrequencyAxis->setRange(0, scale.Max);
    FFrequencyAxis->setTickCount(scale.Max / scale.Step + 1);
}
