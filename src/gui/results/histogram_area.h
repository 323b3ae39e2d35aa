#pragma once
// The histogram area of a distribution window: the title line, the three information
// lines (mean and median, two lines of totals), the statistics line (the tests against
// the expected counts, or why there are none) and the histogram below them. The window
// shows one in its scrolling area; saving and printing lay out another one at the size
// of the image or the page, so that text stays sharp and nothing is stretched.
//
// In the window the histogram gets the room first: the lines above it scroll in what
// its minimum size leaves them (InformationLinesHeight), so that a small or tiled
// window still shows every bar. On paper and in images all lines stand in full.

#include <QWidget>

class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class THistogramChart;
class TResultsDocument;

class THistogramArea : public QWidget {
    Q_OBJECT
public:
    enum class TUse { Output, Window };

    // Shows `document` as it is now; the area keeps no reference to it.
    explicit THistogramArea(const TResultsDocument &document, QWidget *parent = nullptr, TUse use = TUse::Output);

    QLabel *lblTitle = nullptr;
    QLineEdit *lblMM = nullptr;
    QLineEdit *lblTotal1 = nullptr;
    QLineEdit *lblTotal2 = nullptr;
    QLabel *lblStatistics = nullptr;
    THistogramChart *crtMain = nullptr;
    // In a window: the scrolling area of the title and the information lines; null on
    // paper and in images.
    QScrollArea *sbInformation = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addInformationLine(QLayout *layout, const QString &text, const QString &name);
    void fitInformationLines();

    QWidget *FInformation = nullptr;
};
