#pragma once
// The histogram area of a distribution window: the title line, the three information
// lines (mean and median, two lines of totals), the statistics line (the tests against
// the expected counts, or why there are none) and the histogram below them. The window
// shows one in its scrolling area; saving and printing lay out another one at the size
// of the image or the page, so that text stays sharp and nothing is stretched.

#include <QWidget>

class QLabel;
class QLineEdit;
class THistogramChart;
class TResultsDocument;

class THistogramArea : public QWidget {
    Q_OBJECT
public:
    // Shows `document` as it is now; the area keeps no reference to it.
    explicit THistogramArea(const TResultsDocument &document, QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;
    QLineEdit *lblMM = nullptr;
    QLineEdit *lblTotal1 = nullptr;
    QLineEdit *lblTotal2 = nullptr;
    QLabel *lblStatistics = nullptr;
    THistogramChart *crtMain = nullptr;

private:
    QLineEdit *addInformationLine(const QString &text, const QString &name);
};
