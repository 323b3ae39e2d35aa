#include "gui/results/histogram_area.h"

#include "core/results/results_document.h"
#include "core/statistics/statistics_text.h"
#include "gui/results/histogram_chart.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

THistogramArea::THistogramArea(const TResultsDocument &document, QWidget *parent) : QWidget(parent)
{
    // One white ground under the lines and the chart, on screen as on paper.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(0);

    lblTitle = new QLabel(document.Title, this);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    layout->addWidget(lblTitle);
    layout->addSpacing(2);

    lblMM = addInformationLine(document.MeanMedianLine(), QStringLiteral("Mean and median"));
    lblTotal1 = addInformationLine(document.TotalsLine1(), QStringLiteral("Totals"));
    lblTotal2 = addInformationLine(document.TotalsLine2(), QStringLiteral("Unit totals"));
    // A label that wraps: the line is longer than a small window is wide. Its text can be
    // selected and copied like the lines above.
    lblStatistics = new QLabel(this);
    // Plain text: a tiny p-value reads "< 1e-300".
    lblStatistics->setTextFormat(Qt::PlainText);
    lblStatistics->setText(StatisticsLine(document));
    lblStatistics->setAlignment(Qt::AlignCenter);
    lblStatistics->setWordWrap(true);
    lblStatistics->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(lblStatistics);

    crtMain = new THistogramChart(document, this);
    layout->addWidget(crtMain, 1);
}

QLineEdit *THistogramArea::addInformationLine(const QString &text, const QString &name)
{
    // Read-only edits rather than labels, so that a figure can be selected and copied.
    auto *line = new QLineEdit(text, this);
    line->setReadOnly(true);
    line->setFrame(false);
    line->setAlignment(Qt::AlignCenter);
    line->setAccessibleName(name);
    line->setCursorPosition(0);
    // As tight as a label, so the histogram keeps the height.
    line->setTextMargins(0, 0, 0, 0);
    line->setFixedHeight(line->fontMetrics().height() + 4);
    layout()->addWidget(line);
    return line;
}
