/*
 * Checks the rectangles computed for tiled and cascaded windows, using geometry alone and no real
 * windows.
 */
#include "core/shell/window_arrangement.h"

#include <gtest/gtest.h>

namespace {
// The origin is not (0, 0), so a layout that forgets the offset falls outside the area.
const QRect Area(10, 20, 1000, 700);
}

TEST(WindowArrangement, TileCoversTheAreaWithoutOverlap)
{
    for (int count : {1, 2, 3, 5, 7, 9}) {
        SCOPED_TRACE(count);
        const QList<QRect> rects = TileRects(Area, count);
        ASSERT_EQ(rects.size(), count);
        // Rectangles that lie inside the area, do not overlap and add up to its 700000 pixels must
        // cover it completely, even where 1000 does not divide evenly.
        long long area = 0;
        for (qsizetype i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(Area.contains(rects[i]));
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " overlaps " << j;
            area += (long long)rects[i].width() * rects[i].height();
        }
        EXPECT_EQ(area, (long long)Area.width() * Area.height());
    }
}

TEST(WindowArrangement, TileOfFiveIsThreeOverTwo)
{
    const QList<QRect> rects = TileRects(Area, 5);
    EXPECT_EQ(rects[0].top(), rects[2].top());
    EXPECT_EQ(rects[3].top(), rects[4].top());
    EXPECT_GT(rects[3].top(), rects[0].top());
    // Two windows share the width that three share above, so they are wider.
    EXPECT_GT(rects[3].width(), rects[0].width());
}

TEST(WindowArrangement, CascadeStaggersInsideTheArea)
{
    // Without wrapping, the last of 30 windows would start 29 * 28 = 812 pixels down, below an
    // area 700 high.
    const QList<QRect> rects = CascadeRects(Area, 30, 28);
    ASSERT_EQ(rects.size(), 30);
    EXPECT_EQ(rects[0].topLeft(), Area.topLeft());
    EXPECT_EQ(rects[1].topLeft(), Area.topLeft() + QPoint(28, 28));
    for (const QRect &rect : rects)
        EXPECT_TRUE(Area.contains(rect)) << rect.x() << "," << rect.y();
    EXPECT_TRUE(TileRects(QRect(), 3).isEmpty());
    EXPECT_TRUE(CascadeRects(Area, 0).isEmpty());
}
