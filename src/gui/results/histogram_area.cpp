#include "gui/results/histogram_area.h"

#include "core/results/results_document.h"
#include "core/statistics/statistics_text.h"
#include "gui/results/histogram_chart.h"

#include "core/results/results_window_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

THistogramArea::THistogramArea(const TResultsDocument &document, QWidget *parent, TUse use) : QWidget(parent)
{
    // One white ground under the lines and the chart, on screen as on paper.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(0);

    FInformation = new QWidget(this);
    auto *lines = new QVBoxLayout(FInformation);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lblTitle = new QLabel(document.Title, FInformation);
    lblTitle->setAlignment(Qt::AlignCenter);
    // A long title wraps rather than keeping the window wide.
    lblTitle->setWordWrap(true);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lines->addWidget(lblTitle);
    lines->addSpacing(2);

    lblMM = addInformationLine(lines, document.MeanMedianLine(), QStringLiteral("Mean and median"));
    lblTotal1 = addInformationLine(lines, document.TotalsLine1(), QStringLiteral("Totals"));
    lblTotal2 = addInformationLine(lines, document.TotalsLine2(), QStringLiteral("Unit totals"));
    // A label that wraps: the line is longer than a small window is wide. Its text can be
    // selected and copied like the lines above.
    lblStatistics = new QLabel(FInformation);
    // Plain text: a tiny p-value reads "< 1e-300".
    lblStatistics->setTextFormat(Qt::PlainText);
    lblStatistics->setText(StatisticsLine(document));
    lblStatistics->setAlignment(Qt::AlignCenter);
    lblStatistics->setWordWrap(true);
    lblStatistics->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lines->addWidget(lblStatistics);

    if (use == TUse::Window) {
        sbInformation = new QScrollArea(this);
        sbInformation->setObjectName(QStringLiteral("sbInformation"));
        sbInformation->setAccessibleName(QStringLiteral("Information"));
        sbInformation->setFrameShape(QFrame::NoFrame);
        sbInformation->setWidgetResizable(true);
        sbInformation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sbInformation->setFocusPolicy(Qt::NoFocus);
        sbInformation->setBackgroundRole(QPalette::Base);
        sbInformation->setWidget(FInformation);
        layout->addWidget(sbInformation);
    } else {
        layout->addWidget(FInformation);
    }

    crtMain = new THistogramChart(document, this);
    if (use == TUse::Window) {
        const TChartMinimum minimum = HistogramMinimumSize(document.RowCount());
        crtMain->setMinimumSize(minimum.Width, minimum.Height);
    }
    layout->addWidget(crtMain, 1);
}

void THistogramArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitInformationLines();
}

bool THistogramArea::event(QEvent *event)
{
    // The lines fit the area's scrolling view, not the area, whose least height they
    // make: a view that shrinks would otherwise never shrink them.
    if (event->type() == QEvent::ParentChange && sbInformation && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

bool THistogramArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitInformationLines();
    return QWidget::eventFilter(watched, event);
}

void THistogramArea::fitInformationLines()
{
    if (!sbInformation)
        return;
    const QWidget *view = parentWidget() ? parentWidget() : this;
    const QMargins margins = layout()->contentsMargins();
    const int width = std::max(1, view->width() - margins.left() - margins.right());
    const int needed = FInformation->hasHeightForWidth() ? FInformation->heightForWidth(width)
                                                         : FInformation->sizeHint().height();
    const int available = view->height() - margins.top() - margins.bottom();
    sbInformation->setFixedHeight(
        InformationLinesHeight(available, needed, crtMain->minimumHeight(), lblMM->height()));
}

QLineEdit *THistogramArea::addInformationLine(QLayout *layout, const QString &text, const QString &name)
{
    // Read-only edits rather than labels, so that a figure can be selected and copied.
    auto *line = new QLineEdit(text, FInformation);
    line->setReadOnly(true);
    line->setFrame(false);
    line->setAlignment(Qt::AlignCenter);
    line->setAccessibleName(name);
    line->setCursorPosition(0);
    // As tight as a label, so the histogram keeps the height.
    line->setTextMargins(0, 0, 0, 0);
    line->setFixedHeight(line->fontMetrics().height() + 4);
    layout->addWidget(line);
    return line;
}
