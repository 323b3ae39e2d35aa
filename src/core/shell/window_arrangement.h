#pragma once
// Where "Tile" and "Cascade" put the open child windows inside an area (the available
// part of the main window's screen). Rectangles are frame geometries, oldest window
// first.

#include <QList>
#include <QRect>

// A grid of ceil(sqrt(n)) columns and as many rows as needed; the cells share the area
// without gaps (the last row may hold fewer windows, which then grow to fill it).
QList<QRect> TileRects(const QRect &area, int count);

// Each window `step` pixels right of and below the one before, all of one size (two
// thirds of the area); the staircase starts again at the top left when it would leave
// the area.
QList<QRect> CascadeRects(const QRect &area, int count, int step = 28);
