/*
 * Draws a progress bar on standard error. The setters store their values and call redraw(), which
 * compares whole percentages and the text with those last drawn and writes only when something
 * differs. finish() clears the line and marks it as not drawn, so a later setter call draws
 * afresh.
 */
#include "terminal_progress.h"

#include "standard_streams.h"

#include "core/common/errors.h"

#include <unistd.h>

namespace {

const int BarWidth = 30;

int percentOf(double min, double max, double value)
{
    // Covers the initial range of 0 to 0 as well, which would otherwise divide by zero.
    if (max <= min)
        return 0;
    const double share = (value - min) / (max - min);
    // Clamped first, then cut, not rounded: 2 of 3 gives 66, and a value past max still gives 100.
    return int(qBound(0.0, share, 1.0) * 100);
}

} // namespace

TerminalProgress::TerminalProgress()
    : FEnabled(isatty(STDERR_FILENO) != 0)
{
}

TerminalProgress::~TerminalProgress()
{
    finish();
}

void TerminalProgress::setText(const QString &text)
{
    FText = text;
    redraw();
}

void TerminalProgress::setTextRange(double min, double max)
{
    FTextMin = min;
    FTextMax = max;
    redraw();
}

void TerminalProgress::setTextValue(double value)
{
    FTextValue = value;
    redraw();
}

void TerminalProgress::setAllVisible(bool visible)
{
    FAllVisible = visible;
    redraw();
}

void TerminalProgress::setAllRange(double min, double max)
{
    FAllMin = min;
    FAllMax = max;
    redraw();
}

void TerminalProgress::setAllValue(double value)
{
    FAllValue = value;
    redraw();
}

void TerminalProgress::finish()
{
    if (FEnabled && FDrawn) {
        FDrawn = false;
        // Also called on the way out of a failure, and by the destructor: a terminal
        // that cannot take the clearing has lost the bar anyway.
        try {
            writeStandardError("\r\033[K");
        } catch (const Error &) {
        }
    }
    FLastPercent = FLastAllPercent = -1;
}

void TerminalProgress::silence()
{
    // Must come before the flag is cleared: finish() clears nothing on a disabled bar, and a drawn
    // line would stay.
    finish();
    FEnabled = false;
}

void TerminalProgress::redraw()
{
    if (!FEnabled)
        return;
    const int percent = percentOf(FTextMin, FTextMax, FTextValue);
    // -1 stands for a hidden second bar, so showing or hiding it counts as a change even at 0
    // percent.
    const int allPercent = FAllVisible ? percentOf(FAllMin, FAllMax, FAllValue) : -1;
    // Redrawing only on a visible change keeps a per-item caller cheap.
    if (FDrawn && percent == FLastPercent && allPercent == FLastAllPercent && FText == FLastText)
        return;
    FLastPercent = percent;
    FLastAllPercent = allPercent;
    FLastText = FText;

    // 66 percent fills 19 of the 30 cells; spaces take the other 11, so the closing bracket stays
    // put.
    const int filled = percent * BarWidth / 100;
    QString line = QStringLiteral("\r\033[K[") + QString(filled, QLatin1Char('#'))
        + QString(BarWidth - filled, QLatin1Char(' ')) + QStringLiteral("] %1%").arg(percent, 3);
    if (allPercent >= 0)
        line += QStringLiteral("  all %1%").arg(allPercent, 3);
    line += QLatin1Char(' ') + FText.left(40);
    FDrawn = true;
    writeStandardError(line.toLocal8Bit());
}
