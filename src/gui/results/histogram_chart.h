#pragma once
// The histogram of a distribution: a Qt Charts bar chart with one bar per bin, in bin
// order, each labelled with its bin label and marked with its count; no legend, the
// title a single blank, the left axis "Frequency" in whole steps and the bottom axis
// titled with the document's XAxisTitle. A click on bar i reports i.
//
// A distribution with expected counts can show them over the bars as a second series
// of markers (the document's ShowExpectedCounts), with a legend that tells "Observed"
// from "Expected"; the frequency axis then reaches above the tallest of both, and a
// bar's count moves above its marker where the marker would cover it (ValueMarkSpan).
//
// The axes follow the size of the plot: the frequency axis gets as many marks as stay
// readable, the bin labels stand upright or label every n-th bar only when they would
// otherwise be cut (BinAxisLayoutFor), and the value marks show while they stand clear
// of each other (ValueMarksFit).
//
// The keyboard reaches every bar: while the chart has the focus one bar is current
// (marked by a frame), Left and Right (Home, End) move it, and Return, Enter or Space
// open its concordance as a click does. Screen readers see each bar as an element of
// its own (histogram_accessible.h).

#include "core/results/results_view_rules.h"

#include <QChartView>
#include <QList>
#include <QStringList>

#include <vector>

class QBarSeries;
class QCategoryAxis;
class QScatterSeries;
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

    // The expected counts' markers, one per bin at (bin, expected count); null when the
    // distribution has none.
    QScatterSeries *expectedSeries() const { return FExpected; }
    bool expectedCountsShown() const;
    // Shows or hides the expected counts and the legend; without expected counts
    // nothing is shown.
    void showExpectedCounts(bool show);

    // Whether the bars' counts are drawn (they stand clear of each other).
    bool valueMarksVisible() const { return FMarksVisible; }
    // Where each bar's count is drawn, in bin order, in the scene's coordinates; empty
    // while the counts are hidden.
    QList<QRectF> valueMarkRects() const;

    int barCount() const { return int(FLabels.size()); }
    // The bar the keyboard is on; 0 until it moves.
    int currentBar() const { return FCurrentBar; }
    // "label: count"
    QString barName(int bar) const;
    // Where bar `bar` is drawn, in the viewport's coordinates (at least a pixel high).
    QRect barRect(int bar) const;
    // Makes `bar` current and gives the chart the focus.
    void focusBar(int bar);
    // Opens the concordance of `bar`, as a click on it does.
    void activateBar(int bar);

signals:
    void barClicked(int index);

protected:
    // The counts are drawn here rather than by the series, so that each can step out
    // of the way of its bin's expected-count marker; the current bar's frame too.
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void createAxes(const QString &binAxisTitle);
    void createExpectedSeries(const std::vector<double> &expected, QChart &chart);
    void fitAxesToPlot(const QRectF &plot);
    void applyBinLayout(const TBinAxisLayout &layout);
    void applyFrequencyScale(int marks);
    int highestShown() const;
    QRectF barSceneRect(int bar) const;
    void setCurrentBar(int bar);
    void announceCurrentBar();

    QStringList FLabels;
    QStringList FAxisLabels;   // FLabels made distinct, as the axis needs them
    qreal FWidestLabel = 0;
    int FHighest = 0;
    double FHighestExpected = 0;
    QBarSeries *FSeries = nullptr;
    QScatterSeries *FExpected = nullptr;
    QCategoryAxis *FBinAxis = nullptr;
    QValueAxis *FFrequencyAxis = nullptr;
    TBinAxisLayout FBinLayout;
    int FFrequencyMarks = 0;
    bool FMarksVisible = true;
    int FCurrentBar = 0;
};
