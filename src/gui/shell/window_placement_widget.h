#pragma once
// Moving a child window's place, size and state between the widget and the
// TWindowPlacement that workspace files keep, the same way for every kind of window.

#include "core/settings/window_placement.h"

class QWidget;

// The window's frame position, size and state (maximised, minimised or normal).
TWindowPlacement placementOfWindow(const QWidget &window);
// Maximises the window, or moves and resizes it and minimises it when the state says
// so. A maximised placement's place and size are not applied.
void applyPlacementToWindow(QWidget &window, const TWindowPlacement &placement);
