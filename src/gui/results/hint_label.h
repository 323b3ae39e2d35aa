#pragma once
// THintLabel: a one-line hint under a part of a result window ("Click histogram's bar to
// open concordance window"). Where the part is narrower than the hint, the hint is
// shortened with an ellipsis instead of wrapping onto lines that the histogram or the
// table would need; the whole text stays its tool tip and what screen readers read.

#include <QLabel>

class THintLabel : public QLabel {
    Q_OBJECT
public:
    THintLabel(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
