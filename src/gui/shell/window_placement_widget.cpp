/*
 * Reads a window's placement into a plain record and applies such a record to a window.
 */
#include "gui/shell/window_placement_widget.h"

#include <QWidget>

TWindowPlacement placementOfWindow(const QWidget &window)
{
    TWindowPlacement placement;
    // x() and y() include the frame while width() and height() leave it out; move() and resize()
    // below use the same measures, so a placement survives the round trip.
    placement.Left = window.x();
    placement.Top = window.y();
    placement.Width = window.width();
    placement.Height = window.height();
    placement.WindowState = window.isMaximized()   ? TWindowPlacement::Maximised
                            : window.isMinimized() ? TWindowPlacement::Minimised
                                                   : TWindowPlacement::Normal;
    return placement;
}

void applyPlacementToWindow(QWidget &window, const TWindowPlacement &placement)
{
    if (placement.WindowState == TWindowPlacement::Maximised) {
        window.showMaximized();
        return;
    }
    // Set before minimising, so that the window has its stored place and size to return to.
    window.move(placement.Left, placement.Top);
    window.resize(placement.Width, placement.Height);
    if (placement.WindowState == TWindowPlacement::Minimised)
        window.showMinimized();
}
