#pragma once
// The histogram of a distribution: a Qt Charts bar chart with one bar per bin, in bin
// order, each labelled with its bin label and marked with its count; no legend, the
// title a single blank, the left axis "Frequency" in whole steps and the bottom axis
// titled with the document's XAxisTitle. A click on bar i reports i.
//
// The axes follow the size of the plot: the frequency axis gets as many marks as stay
// readable, the bin labels stand upright or label every n-th bar only when they would
// otherwise be cut (BinAxisLayoutFor), and the value marks show while they stand clear
// of each other (ValueMarksFit).

#include "core/results/results_view_rules.h"

#include <QChartView>
#include <QStringList>

class QBarSeries;
class QCategoryAxis;
class QValueAxis;
class TResultsDocument;

class THistogramChart : public QChartView {
    Q_OBJECT
public:
    // Draws `document` as it is now; the chart keeps no reference to it.
    THistogramChart(const TResultsDocument &document, QWidget *parent = nullptr);

    const QStringList &binLabels() const { return FLabels; }
    QBarSeries *series() const { return FSeries; }
    // The labels stand under the middle of their bars (bar i at value i).
    QCategoryAxis *binAxis() const { return FBinAxis; }
    QValueAxis *frequencyAxis() const { return FFrequencyAxis; }
    const TBinAxisLayout &binAxisLayout() const { return FBinLayout; }

signals:
    void barClicked(int index);

private:
    void createAxes(const QString &binAxisTitle);
    void fitAxesToPlot(const QRectF &plot);
    void applyBinLayout(const TBinAxisLayout &layout);
    void applyFrequencyScale(int marks);

    QStringList FLabels;
    QStringList FAxisLabels;   // FLabels made distinct, as the axis needs them
    qreal FWidestLabel = 0;
    int FHighest = 0;
    QBarSeries *FSeries = nullptr;
    QCategoryAxis *FBinAxis = nullptr;
    QValueAxis *FFrequencyAxis = nullptr;
    TBinAxisLayout FBinLayout;
    int FFrequencyMarks = 0;
};
