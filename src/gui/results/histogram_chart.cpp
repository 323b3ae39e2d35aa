#include "gui/results/histogram_chart.h"

#include "core/results/results_document.h"
#include "core/results/results_view_rules.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

QBarSeries *barsOf(const TResultsDocument &document, int &highest)
{
    auto *bars = new QBarSet(QString());
    QList<qreal> values;
    values.reserve(document.RowCount());
    highest = 0;
    for (int row = 0; row < document.RowCount(); ++row) {
        values.append(document.RowFrequency(row));
        highest = std::max(highest, document.RowFrequency(row));
    }
    bars->append(values);
    // The theme colours the marks for inside a bar; above it they need the axis colour.
    bars->setLabelColor(QColor(0x40, 0x40, 0x40));
    auto *series = new QBarSeries;
    series->append(bars);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    return series;
}

QBarCategoryAxis *binAxisOf(const TResultsDocument &document)
{
    QStringList labels;
    labels.reserve(document.RowCount());
    for (int row = 0; row < document.RowCount(); ++row)
        labels.append(document.RowLabel(row));
    auto *axis = new QBarCategoryAxis;
    axis->append(labels);
    axis->setTitleText(document.XAxisTitle);
    axis->setGridLineVisible(false);
    return axis;
}

QValueAxis *frequencyAxisOf(int highest)
{
    const TFrequencyAxis scale = FrequencyAxisFor(highest);
    auto *axis = new QValueAxis;
    axis->setTitleText(QStringLiteral("Frequency"));
    axis->setRange(0, scale.Max);
    axis->setTickCount(scale.Max / scale.Step + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

} // namespace

THistogramChart::THistogramChart(const TResultsDocument &document, QWidget *parent) : QChartView(parent)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral(" "));
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    int highest = 0;
    QBarSeries *series = barsOf(document, highest);
    chart->addSeries(series);
    QBarCategoryAxis *bins = binAxisOf(document);
    chart->addAxis(bins, Qt::AlignBottom);
    series->attachAxis(bins);
    QValueAxis *frequency = frequencyAxisOf(highest);
    chart->addAxis(frequency, Qt::AlignLeft);
    series->attachAxis(frequency);

    setChart(chart);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Histogram"));
    for (QBarSet *set : series->barSets())
        connect(set, &QBarSet::clicked, this, &THistogramChart::barClicked);
}
