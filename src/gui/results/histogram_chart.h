#pragma once
// The histogram of a distribution: a Qt Charts bar chart with one bar per bin, in bin
// order, each labelled with its bin label and marked with its count; no legend, the
// title a single blank, the left axis "Frequency" in whole steps and the bottom axis
// titled with the document's XAxisTitle. A click on bar i reports i.
//
// The axes follow the size of the plot: the frequency axis gets as many marks as stay
// readable, and the bin labels stand upright or label every n-th bar only when they
// would otherwise overlap (BinAxisLayoutFor), so no label is ever cut short.

#include "core/results/results_view_rules.h"

#include <QChartView>
#include <QStringList>

class QAbstractAxis;
class QBarSeries;
class QValueAxis;
class TResultsDocument;

class THistogramChart : public QChartView {
    Q_OBJECT
public:
    // Draws `document` as it is now; the chart keeps no reference to it.
    THistogramChart(const TResultsDocument &document, QWidget *parent = nullptr);

    const QStringList &binLabels() const { return FLabels; }
    QBarSeries *series() const { return FSeries; }
    // The bottom axis: a QBarCategoryAxis while every bar is labelled, else a
    // QCategoryAxis with the labels of every LabelStep-th bar.
    QAbstractAxis *binAxis() const { return FBinAxis; }
    QValueAxis *frequencyAxis() const { return FFrequencyAxis; }
    const TBinAxisLayout &binAxisLayout() const { return FBinLayout; }

signals:
    void barClicked(int index);

private:
    void fitAxesToPlot(const QRectF &plot);
    void setBinAxis(const TBinAxisLayout &layout);
    void setFrequencyMarks(int marks);

    QStringList FLabels;
    qreal FWidestLabel = 0;
    QString FAxisTitle;
    int FHighest = 0;
    QBarSeries *FSeries = nullptr;
    QAbstractAxis *FBinAxis = nullptr;
    QValueAxis *FFrequencyAxis = nullptr;
    TBinAxisLayout FBinLayout;
    int FFrequencyMarks = 0;
};
