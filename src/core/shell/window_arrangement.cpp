/*
 * Computes window rectangles from an area and a count alone, without touching any window. An empty
 * area or a count below 1 gives an empty list, which also keeps the divisions below from a zero
 * divisor.
 */
#include "core/shell/window_arrangement.h"

#include <algorithm>
#include <cmath>

QList<QRect> TileRects(const QRect &area, int count)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int columns = int(std::ceil(std::sqrt(double(count))));
    // Division rounded up: 5 windows give 3 columns and (5 + 2) / 3 = 2 rows, the last holding 2.
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int column = index % columns;
        // Multiplying before dividing makes neighbours share an edge: width 100 in 3 columns
        // splits at 0, 33, 66 and 100.
        const int left = area.left() + area.width() * column / inRow;
        const int right = area.left() + area.width() * (column + 1) / inRow;
        const int top = area.top() + area.height() * row / rows;
        const int bottom = area.top() + area.height() * (row + 1) / rows;
        // QRect's corner points are inclusive, hence the - 1.
        rects.append(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }
    return rects;
}

QList<QRect> CascadeRects(const QRect &area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    // An area of 900 x 600 leaves room 200, so step 28 fits 200 / 28 + 1 = 8 positions, the last
    // at offset 196. A step of 0 or less stacks all windows at the top left.
    const int stepsThatFit = step > 0 ? std::max(1, room / step + 1) : 1;
    for (int index = 0; index < count; ++index) {
        const int offset = (index % stepsThatFit) * step;
        rects.append(QRect(area.topLeft() + QPoint(offset, offset), size));
    }
    return rects;
}
