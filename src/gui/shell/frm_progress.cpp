/*
 * Shows how far a long operation has come and lets the user ask it to stop. The operation passes
 * real numbers to the setters, toBar converts them for the bars, and processEvents delivers
 * waiting events. Without those calls a click on Cancel would not arrive and StopProcessing would
 * stay unset.
 */
#include "gui/shell/frm_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// The operations give real numbers; QProgressBar counts in int, so values beyond its
// range are clamped.
int toBar(double value)
{
    // The upper limit lies below the int maximum of 2147483647, so the conversion cannot overflow.
    // For example, -3 gives 0, 2.5 gives 3 and 5.0e9 gives 2000000000.
    return int(std::lround(std::clamp(value, 0.0, 2.0e9)));
}
} // namespace

TfrmProgress::TfrmProgress(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Processing..."));
    setWindowModality(Qt::ApplicationModal);
    createControls();
    setAllVisible(false);  // shown by the operations that handle several files
    resize(474, 127);
    if (owner)
        move(owner->geometry().center() - rect().center());
    show();
    // The operation may start at once without returning to an event loop; handling events here
    // gives the window a chance to appear first.
    QCoreApplication::processEvents();
}

void TfrmProgress::createControls()
{
    auto *layout = new QVBoxLayout(this);
    lblText = new QLabel(QStringLiteral("Text Progress:"), this);
    pbText = new QProgressBar(this);
    lblAll = new QLabel(QStringLiteral("Overall progress:"), this);
    pbAll = new QProgressBar(this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QWidget *control : {static_cast<QWidget *>(lblText), static_cast<QWidget *>(pbText),
                             static_cast<QWidget *>(lblAll), static_cast<QWidget *>(pbAll)})
        layout->addWidget(control);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgress::btnCancelClick);
}

void TfrmProgress::btnCancelClick()
{
    StopProcessing = true;
}

void TfrmProgress::setText(const QString &text)
{
    lblText->setText(text);
}

void TfrmProgress::setTextRange(double min, double max)
{
    pbText->setRange(toBar(min), toBar(max));
}

void TfrmProgress::setTextValue(double value)
{
    pbText->setValue(toBar(value));
}

double TfrmProgress::textMax() const
{
    // This is the bar's own maximum, already rounded and clamped: after setTextRange(0, 2.5) it
    // returns 3, not 2.5.
    return pbText->maximum();
}

void TfrmProgress::setAllVisible(bool visible)
{
    lblAll->setVisible(visible);
    pbAll->setVisible(visible);
}

void TfrmProgress::setAll(const QString &text)
{
    lblAll->setText(text);
}

void TfrmProgress::setAllRange(double min, double max)
{
    pbAll->setRange(toBar(min), toBar(max));
}

void TfrmProgress::setAllValue(double value)
{
    pbAll->setValue(toBar(value));
}

void TfrmProgress::processEvents()
{
    QCoreApplication::processEvents();
}
