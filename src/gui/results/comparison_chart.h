#pragma once
// The grouped bars of a comparison: for every bin, one bar per group side by side, one
// colour per group (told apart also by readers who do not tell red from green), with
// a legend of the groups. The bars are the groups' shares of their matches, so groups
// of different size compare, or their counts (the document's ShowCounts). A click on
// a bar reports its group and bin.

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;
class TComparisonDocument;

class TComparisonChart : public QChartView {
    Q_OBJECT
public:
    // Draws `document` as it is now; the chart keeps no reference to it.
    explicit TComparisonChart(const TComparisonDocument &document, QWidget *parent = nullptr);

    QBarSeries *series() const { return FSeries; }
    QBarCategoryAxis *binAxis() const { return FBinAxis; }
    QValueAxis *valueAxis() const { return FValueAxis; }

    // Shows the document's bars again (after ShowCounts changed).
    void showValues(const TComparisonDocument &document);

    // The colour of group `group`'s bars.
    static QColor groupColour(int group);

signals:
    void barClicked(int group, int bin);

private:
    QBarSeries *FSeries = nullptr;
    QBarCategoryAxis *FBinAxis = nullptr;
    QValueAxis *FValueAxis = nullptr;
};
