#pragma once
// The histogram of a distribution: a Qt Charts bar chart with one bar per bin, in bin
// order, each labelled with its bin label and marked with its count; no legend, the
// title a single blank, the left axis "Frequency" in whole steps and the bottom axis
// titled with the document's XAxisTitle. A click on bar i reports i.

#include <QChartView>

class TResultsDocument;

class THistogramChart : public QChartView {
    Q_OBJECT
public:
    // Draws `document` as it is now; the chart keeps no reference to it.
    THistogramChart(const TResultsDocument &document, QWidget *parent = nullptr);

signals:
    void barClicked(int index);
};
