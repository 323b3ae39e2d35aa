/*
 * Stacks the texts of a comparison in centred labels with the chart under them. The constructor
 * copies everything it shows out of the document, and addLine appends each label to the widget's
 * layout, so the order of the calls is the order on screen.
 */
#include "gui/results/comparison_area.h"

#include "core/comparison/comparison_document.h"
#include "gui/results/comparison_chart.h"

#include <QLabel>
#include <QVBoxLayout>

TComparisonArea::TComparisonArea(const TComparisonDocument &document, QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(2);
    lblTitle = addLine(document.Title, QStringLiteral("Title"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblGroups = addLine(document.GroupLines().join(QLatin1Char('\n')), QStringLiteral("Groups"));
    lblTest = addLine(document.TestLine(), QStringLiteral("Test"));
    crtMain = new TComparisonChart(document, this);
    // The stretch factor gives the spare height to the chart; the labels above stay as high as
    // their wrapped text needs.
    layout->addWidget(crtMain, 1);
}

// Reaches the layout through layout(), so the constructor must create it before the first call.
QLabel *TComparisonArea::addLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(this);
    // Plain text: a tiny p-value reads "< 1e-300", and a group may be named anything.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAccessibleName(name);
    layout()->addWidget(label);
    return label;
}
