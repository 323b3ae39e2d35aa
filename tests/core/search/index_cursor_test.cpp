// The index cursor as the search walk uses it: one step at a time, with look-aheads
// that run past the in-memory window and put the cursor back behind it.
#include "core/indexing/index_store.h"

#include <gtest/gtest.h>

namespace {

TIndexItem numbered(qint64 n)
{
    TIndexItem item;
    item.IndexID = std::int32_t(n);
    item.LocationStart = n + 1;
    item.LocationEnd = n + 3;
    return item;
}

TEST(IndexCursor, LookAheadsAcrossWindowEdgesSeeEveryItemInOrder)
{
    constexpr qint64 items = 3 * kIndexWindowItems + 123;
    IndexStore store(QStringLiteral("corpus.txt"));
    store.allocateWindow();
    for (qint64 n = 0; n < items; ++n)
        store.add(numbered(n), -1);
    ASSERT_EQ(store.finishWriting(), items);

    store.load(0);
    qint64 walked = 0;
    for (store.seek(0); !store.eof(); store.seek(store.currentPos() + 1), ++walked) {
        const qint64 position = store.currentPos();
        ASSERT_EQ(store.current().IndexID, position) << "walk at " << position;
        // Near every window edge (and now and then elsewhere) look 300 items ahead.
        if (position % 997 == 0 || position % kIndexWindowItems > kIndexWindowItems - 200) {
            for (qint64 ahead = 1; ahead <= 300 && position + ahead < items; ++ahead) {
                store.seek(position + ahead);
                ASSERT_EQ(store.current().IndexID, position + ahead) << "look-ahead from " << position;
            }
            store.seek(position);
            ASSERT_EQ(store.current().IndexID, position) << "back at " << position;
        }
    }
    EXPECT_EQ(walked, items);
}

TEST(IndexCursor, SteppingPastTheLastItemEndsTheWalkWithoutReading)
{
    IndexStore store(QStringLiteral("corpus.txt"));
    store.allocateWindow();
    for (qint64 n = 0; n < kIndexWindowItems + 5; ++n)
        store.add(numbered(n), -1);
    store.finishWriting();
    store.load(0);
    store.seek(kIndexWindowItems + 4);
    EXPECT_FALSE(store.eof());
    EXPECT_EQ(store.current().IndexID, kIndexWindowItems + 4);
    store.seek(kIndexWindowItems + 5);
    EXPECT_TRUE(store.eof());
    store.seek(3);
    EXPECT_EQ(store.current().IndexID, 3) << "a walk may go back from the end";
}

}  // namespace
