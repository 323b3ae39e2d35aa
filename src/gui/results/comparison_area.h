#pragma once
// The histogram area of a comparison window: the title, one line per group (matches,
// words, rate per million words), the test line and the grouped bars. The window shows
// one; saving and printing lay out another at the size of the image or the page.

#include <QWidget>

class QLabel;
class TComparisonChart;
class TComparisonDocument;

class TComparisonArea : public QWidget {
    Q_OBJECT
public:
    // Shows `document` as it is now; the area keeps no reference to it.
    explicit TComparisonArea(const TComparisonDocument &document, QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;
    QLabel *lblGroups = nullptr;
    QLabel *lblTest = nullptr;
    TComparisonChart *crtMain = nullptr;

private:
    QLabel *addLine(const QString &text, const QString &name);
};
