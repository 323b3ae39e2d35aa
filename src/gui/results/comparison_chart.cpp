/*
 * Builds a bar chart from a comparison document and turns mouse clicks and keys into the same
 * barClicked signal. The constructor makes one bar set per group and the two axes, lets showValues
 * fill in the heights, and then stores the bar names as one flat list. The keyboard position is an
 * index into that list, which keyPressEvent splits back into group and bin. The number and order
 * of the groups and bins are fixed at construction; showValues replaces heights and value axis,
 * nothing else.
 */
#include "gui/results/comparison_chart.h"

#include "core/comparison/comparison_document.h"

#include "gui/results/bar_keys.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

constexpr QMargins kChartMargins(6, 0, 12, 4);
// Head room above the tallest bar, so that its top stands clear of the frame.
constexpr double kHeadRoom = 1.1;
// Wong's palette for colour-blind readers (Nature Methods 8, 441), without its black.
constexpr std::array<QRgb, 7> kGroupColours = {0x0072B2, 0xE69F00, 0x009E73, 0xCC79A7,
                                               0x56B4E9, 0xD55E00, 0xF0E442};

} // namespace

TComparisonChart::TComparisonChart(const TComparisonDocument &document, QWidget *parent) : QChartView(parent)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(kChartMargins);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);

    FSeries = new QBarSeries;
    for (int group = 0; group < document.GroupCount(); ++group) {
        auto *bars = new QBarSet(document.GroupName(group));
        bars->setColor(groupColour(group));
        bars->setBorderColor(groupColour(group).darker(130));
        FSeries->append(bars);
        connect(bars, &QBarSet::clicked, this, [this, group](int bin) { emit barClicked(group, bin); });
    }
    chart->addSeries(FSeries);

    FBinAxis = new QBarCategoryAxis;
    for (int bin = 0; bin < document.BinCount(); ++bin)
        FBinAxis->append(document.BinLabel(bin));
    FBinAxis->setTitleText(document.BinAxisTitle());
    FBinAxis->setGridLineVisible(false);
    chart->addAxis(FBinAxis, Qt::AlignBottom);
    // A series can be attached to an axis once both belong to the chart, so addSeries and addAxis
    // come first.
    FSeries->attachAxis(FBinAxis);
    FValueAxis = new QValueAxis;
    chart->addAxis(FValueAxis, Qt::AlignLeft);
    FSeries->attachAxis(FValueAxis);
    setChart(chart);
    showValues(document);

    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Comparison histogram"));
    setFocusPolicy(Qt::StrongFocus);
    FGroups = document.GroupCount();
    // Bins outside, groups inside: bar = bin * FGroups + group, the order in which the bars stand.
    // keyPressEvent relies on this nesting.
    for (int bin = 0; bin < document.BinCount(); ++bin)
        for (int group = 0; group < FGroups; ++group)
            FBarNames.append(document.BarName(group, bin));
    setCurrentBar(0);
}

void TComparisonChart::setCurrentBar(int bar)
{
    // With no bars the upper bound would be -1; it is raised to 0, and value() then yields an
    // empty description.
    FCurrentBar = std::clamp(bar, 0, std::max(0, int(FBarNames.size()) - 1));
    setAccessibleDescription(FBarNames.value(FCurrentBar));
}

void TComparisonChart::keyPressEvent(QKeyEvent *event)
{
    int bar = FCurrentBar;
    switch (barKeyOf(*event, FCurrentBar, int(FBarNames.size()), &bar)) {
    case TBarKey::Moves: setCurrentBar(bar); break;
    case TBarKey::Opens:
        // With 3 groups, bar 7 is group 7 % 3 = 1 in bin 7 / 3 = 2. The check keeps a chart
        // without groups from dividing by zero.
        if (FGroups > 0 && !FBarNames.isEmpty())
            emit barClicked(FCurrentBar % FGroups, FCurrentBar / FGroups);
        break;
    case TBarKey::None: QChartView::keyPressEvent(event); return;
    }
    event->accept();
}

void TComparisonChart::showValues(const TComparisonDocument &document)
{
    double highest = 0;
    const QList<QBarSet *> sets = FSeries->barSets();
    for (int group = 0; group < int(sets.size()); ++group) {
        QList<qreal> values;
        for (int bin = 0; bin < document.BinCount(); ++bin) {
            values.append(document.BarValue(group, bin));
            highest = std::max(highest, values.back());
        }
        // The sets are emptied and refilled rather than replaced, which keeps their colours,
        // legend entries and click connections.
        sets[group]->remove(0, sets[group]->count());
        sets[group]->append(values);
    }
    FValueAxis->setTitleText(document.ValueAxisTitle());
    FValueAxis->setLabelFormat(QStringLiteral("%g"));
    // A highest bar of 20 gives 0 to 22, which applyNiceNumbers then rounds to even ticks. If no
    // bar is above zero, the range is 0 to 1, so the axis still has a length.
    FValueAxis->setRange(0, highest > 0 ? highest * kHeadRoom : 1);
    FValueAxis->applyNiceNumbers();
}

QColor TComparisonChart::groupColour(int group)
{
    // Colours repeat after seven groups: group 7 has the colour of group 0.
    return QColor(kGroupColours[size_t(group) % kGroupColours.size()]);
}
