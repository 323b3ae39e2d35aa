#pragma once
// The grouped bars of a comparison: for every bin, one bar per group side by side, one
// colour per group (told apart also by readers who do not tell red from green), with
// a legend of the groups. The bars are the groups' shares of their matches, so groups
// of different size compare, or their counts (the document's ShowCounts). A click on
// a bar reports its group and bin. From the keyboard, Left, Right, Home and End move
// from bar to bar in the order they stand (bin by bin, group by group), and Return,
// Enter or Space open the current one; the chart's accessible description names it.

#include <QChartView>
#include <QStringList>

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

    // The bar the keyboard is on, counted left to right.
    int currentBar() const { return FCurrentBar; }

signals:
    void barClicked(int group, int bin);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setCurrentBar(int bar);

    QStringList FBarNames;   // left to right
    int FGroups = 0;
    int FCurrentBar = 0;
    QBarSeries *FSeries = nullptr;
    QBarCategoryAxis *FBinAxis = nullptr;
    QValueAxis *FValueAxis = nullptr;
};
