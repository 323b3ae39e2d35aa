#include "gui/results/histogram_chart.h"

#include "core/results/results_document.h"
#include "core/statistics/position_statistics.h"

#include "gui/results/bar_keys.h"
#include "gui/results/histogram_accessible.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kUprightAngle = -90;
// Used until a change of the plot area lets fitAxesToPlot work out a number from the height.
constexpr int kFirstFrequencyMarks = 10;
// The window is small: the plot and its labels get the room the default margins take.
constexpr QMargins kChartMargins(6, 0, 12, 4);
// The marks stand above the bars, on white: the theme's colour is meant for inside a bar.
const QColor kMarkColour(0x40, 0x40, 0x40);
// Free space between a bar (or an expected-count marker) and the count above it.
constexpr qreal kMarkGap = 2;
// Orange diamonds with a dark rim: told apart from the theme's blue bars also by
// readers who do not tell red from green, and visible where they stand on a bar.
const QColor kExpectedColour(0xF0, 0x8A, 0x24);
const QColor kExpectedRim(0x80, 0x3A, 0x00);

// All counts go into one bar set, so a bar's index in the set is its row and also its x value on
// the axis. The series takes over the set, and the chart later the series.
QBarSeries *barsOf(const TResultsDocument &document)
{
    auto *bars = new QBarSet(QStringLiteral("Observed"));
    QList<qreal> values;
    values.reserve(document.RowCount());
    for (int row = 0; row < document.RowCount(); ++row)
        values.append(document.RowFrequency(row));
    bars->append(values);
    auto *series = new QBarSeries;
    series->append(bars);
    return series;
}

QScatterSeries *expectedMarkersOf(const std::vector<double> &expected)
{
    auto *markers = new QScatterSeries;
    markers->setName(QStringLiteral("Expected"));
    markers->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    markers->setMarkerSize(ExpectedMarkerSize(0, 0));
    markers->setColor(kExpectedColour);
    markers->setBorderColor(kExpectedRim);
    for (size_t bin = 0; bin < expected.size(); ++bin)
        markers->append(qreal(bin), expected[bin]);
    return markers;
}

} // namespace

THistogramChart::THistogramChart(const TResultsDocument &document, QWidget *parent) : QChartView(parent)
{
    // Before the chart is set up: a screen reader that asks about the view while its
    // scene is made would otherwise get, and keep, a plain view without bars.
    installHistogramAccessibility();
    for (int row = 0; row < document.RowCount(); ++row) {
        FLabels.append(document.RowLabel(row));
        FHighest = std::max(FHighest, document.RowFrequency(row));
    }
    FAxisLabels = DistinctAxisLabels(FLabels);

    auto *chart = new QChart;
    chart->setTitle(QStringLiteral(" "));
    chart->legend()->hide();
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(kChartMargins);
    FSeries = barsOf(document);
    chart->addSeries(FSeries);
    createExpectedSeries(ExpectedCounts(document.SavedBinSet()), *chart);
    setChart(chart);
    createAxes(document.XAxisTitle);
    showExpectedCounts(document.ShowExpectedCounts);
    connect(chart, &QChart::plotAreaChanged, this, &THistogramChart::fitAxesToPlot);

    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Histogram"));
    setFocusPolicy(Qt::StrongFocus);
    for (QBarSet *set : FSeries->barSets())
        connect(set, &QBarSet::clicked, this, &THistogramChart::activateBar);
}

void THistogramChart::createExpectedSeries(const std::vector<double> &expected, QChart &chart)
{
    if (expected.empty())
        return;
    FHighestExpected = *std::max_element(expected.begin(), expected.end());
    FExpected = expectedMarkersOf(expected);
    chart.addSeries(FExpected);
    // A marker covers the middle of its bar: a click on it is a click on the bar.
    connect(FExpected, &QScatterSeries::clicked, this,
            [this](const QPointF &point) { activateBar(qRound(point.x())); });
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

    FFrequencyAxis = new QValueAxis;
    FFrequencyAxis->setTitleText(QStringLiteral("Frequency"));
    FFrequencyAxis->setLabelFormat(QStringLiteral("%d"));
    chart()->addAxis(FFrequencyAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart()->series()) {
        series->attachAxis(FBinAxis);
        series->attachAxis(FFrequencyAxis);
    }

    // Attaching fits the axes to the data; the scales are ours.
    FBinAxis->setStartValue(-0.5);
    // Half a unit is left on each side so that the outer bars fit: 4 bins, at 0 to 3, get the
    // range -0.5 to 3.5.
    FBinAxis->setRange(-0.5, FLabels.size() - 0.5);
    applyBinLayout(TBinAxisLayout());
    applyFrequencyScale(kFirstFrequencyMarks);
}

bool THistogramChart::expectedCountsShown() const
{
    return FExpected && FExpected->isVisible();
}

// The markers' visibility must change first, because the legend and, through highestShown, the
// frequency scale both read it. The repaint at the end moves the counts to suit the markers.
void THistogramChart::showExpectedCounts(bool show)
{
    if (FExpected)
        FExpected->setVisible(show);
    chart()->legend()->setVisible(expectedCountsShown());
    applyFrequencyScale(FFrequencyMarks);
    viewport()->update();
}

int THistogramChart::highestShown() const
{
    if (!expectedCountsShown())
        return FHighest;
    // Rounded up so that the scale reaches the marker: a highest count of 12 and an expected 14.2
    // give 15.
    return std::max(FHighest, int(std::ceil(FHighestExpected)));
}

void THistogramChart::fitAxesToPlot(const QRectF &plot)
{
    const QFontMetricsF binFont(FBinAxis->labelsFont());
    FWidestLabel = 0;
    for (const QString &label : FLabels)
        FWidestLabel = std::max(FWidestLabel, binFont.horizontalAdvance(label));
    const TBinAxisLayout layout = BinAxisLayoutFor(int(FLabels.size()), plot.width(), FWidestLabel,
                                                   binFont.height(), chart()->size().height());
    // Applying a layout sets the chart's margins, which can change the plot area and lead back
    // here; skipping an unchanged layout avoids needless further rounds.
    if (!(layout == FBinLayout))
        applyBinLayout(layout);

    const QFontMetricsF markFont(FSeries->barSets().front()->labelFont());
    // The highest count stands for the widest mark, as no smaller count has more digits.
    FMarksVisible = ValueMarksFit(int(FLabels.size()), plot.width(),
                                  markFont.horizontalAdvance(QString::number(FHighest)), markFont.height());
    if (FExpected)
        FExpected->setMarkerSize(ExpectedMarkerSize(int(FLabels.size()), plot.width()));
    const int marks = FrequencyMarksFor(plot.height(), QFontMetricsF(FFrequencyAxis->labelsFont()).height());
    if (marks != FFrequencyMarks)
        applyFrequencyScale(marks);
}

void THistogramChart::applyBinLayout(const TBinAxisLayout &layout)
{
    FBinLayout = layout;
    for (const QString &label : FBinAxis->categoriesLabels())
        FBinAxis->remove(label);
    // Labels every LabelStep-th bar: 8 bins with a step of 3 get labels at 0, 3 and 6. The step
    // must be at least 1, or the loop would not end.
    for (qsizetype bin = 0; bin < FAxisLabels.size(); bin += layout.LabelStep)
        FBinAxis->append(FAxisLabels[bin], qreal(bin));
    FBinAxis->setLabelsAngle(layout.Upright ? kUprightAngle : 0);
    // A label stands centred under its bar, so the last one may reach past the plot by
    // up to half its width.
    QMargins margins = kChartMargins;
    // A widest label of 41 needs 20.5, rounded up to 21, on the right, more than the usual 12; one
    // of 20 needs 10, so 12 stays.
    if (!layout.Upright)
        margins.setRight(std::max(margins.right(), int(std::ceil(FWidestLabel / 2))));
    chart()->setMargins(margins);
}

void THistogramChart::applyFrequencyScale(int marks)
{
    FFrequencyMarks = marks;
    const TFrequencyAxis scale = FrequencyAxisFor(highestShown(), marks);
    FFrequencyAxis->setRange(0, scale.Max);
    // One tick more than there are steps, for the zero: Max 50 and Step 10 give 6 ticks, from 0 to
    // 50.
    FFrequencyAxis->setTickCount(scale.Max / scale.Step + 1);
}

QList<QRectF> THistogramChart::valueMarkRects() const
{
    QList<QRectF> rects;
    if (!FMarksVisible)
        return rects;
    const QBarSet *bars = FSeries->barSets().front();
    const QFontMetricsF metrics(bars->labelFont());
    const bool expected = expectedCountsShown();
    for (int bin = 0; bin < bars->count(); ++bin) {
        // mapToPosition gives the point in the chart's coordinates; mapToScene turns it into the
        // scene's, in which drawForeground paints.
        const QPointF top = chart()->mapToScene(chart()->mapToPosition(QPointF(bin, bars->at(bin)), FSeries));
        std::optional<TVerticalSpan> marker;
        if (expected) {
            const qreal y = chart()->mapToScene(chart()->mapToPosition(FExpected->at(bin), FExpected)).y();
            // The marker is centred on its point and y grows downwards: at y 100 with size 8 it
            // covers 96 to 104.
            const qreal half = FExpected->markerSize() / 2;
            marker = TVerticalSpan{y - half, y + half};
        }
        const TVerticalSpan span = ValueMarkSpan(top.y(), metrics.height(), marker, kMarkGap);
        const qreal width = metrics.horizontalAdvance(QString::number(bars->at(bin)));
        rects.append(QRectF(top.x() - width / 2, span.Top, width, span.Bottom - span.Top));
    }
    return rects;
}

QString THistogramChart::barName(int bar) const
{
    return HistogramBarName(FLabels.value(bar), int(FSeries->barSets().front()->at(bar)));
}

QRectF THistogramChart::barSceneRect(int bar) const
{
    const QBarSet *bars = FSeries->barSets().front();
    const qreal half = FSeries->barWidth() / 2;
    const QPointF top = chart()->mapToPosition(QPointF(bar - half, bars->at(bar)), FSeries);
    const QPointF bottom = chart()->mapToPosition(QPointF(bar + half, 0), FSeries);
    QRectF rect = QRectF(chart()->mapToScene(top), chart()->mapToScene(bottom)).normalized();
    if (rect.height() < 1)
        rect.setTop(rect.bottom() - 1);
    return rect;
}

QRect THistogramChart::barRect(int bar) const
{
    if (bar < 0 || bar >= barCount())
        return QRect();
    return mapFromScene(barSceneRect(bar)).boundingRect();
}

void THistogramChart::setCurrentBar(int bar)
{
    const int current = std::clamp(bar, 0, std::max(0, barCount() - 1));
    if (current == FCurrentBar)
        return;
    FCurrentBar = current;
    viewport()->update();
    announceCurrentBar();
}

void THistogramChart::announceCurrentBar()
{
    // Without a screen reader listening nothing is told.
    if (!QAccessible::isActive() || !hasFocus() || barCount() == 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(FCurrentBar);
    QAccessible::updateAccessibility(&focus);
}

void THistogramChart::focusBar(int bar)
{
    // The bar first: taking the focus then tells a screen reader of it once.
    setCurrentBar(bar);
    setFocus(Qt::OtherFocusReason);
}

void THistogramChart::activateBar(int bar)
{
    if (bar < 0 || bar >= barCount())
        return;
    setCurrentBar(bar);
    emit barClicked(bar);
}

void THistogramChart::keyPressEvent(QKeyEvent *event)
{
    int bar = FCurrentBar;
    switch (barKeyOf(*event, FCurrentBar, barCount(), &bar)) {
    case TBarKey::Moves: setCurrentBar(bar); break;
    case TBarKey::Opens: activateBar(FCurrentBar); break;
    case TBarKey::None: QChartView::keyPressEvent(event); return;
    }
    event->accept();
}

void THistogramChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
    // After the chart's own focus event, which Qt sends once this returns: the bar is
    // what a screen reader should be on.
    QMetaObject::invokeMethod(this, &THistogramChart::announceCurrentBar, Qt::QueuedConnection);
}

void THistogramChart::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void THistogramChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    if (hasFocus() && barCount() > 0) {
        painter->save();
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(barSceneRect(FCurrentBar).adjusted(-3, -3, 3, 3));
        painter->restore();
    }
    const QList<QRectF> marks = valueMarkRects();
    if (marks.isEmpty())
        return;
    const QBarSet *bars = FSeries->barSets().front();
    painter->save();
    painter->setFont(bars->labelFont());
    painter->setPen(kMarkColour);
    for (int bin = 0; bin < marks.size(); ++bin)
        painter->drawText(marks[bin], Qt::AlignCenter | Qt::TextDontClip, QString::number(bars->at(bin)));
    painter->restore();
}
