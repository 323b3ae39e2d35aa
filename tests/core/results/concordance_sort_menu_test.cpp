/*
 * Checks the captions, order and sort keys of the menu that ConcordanceSortMenu builds, in which a
 * submenu fixes the first key and its items choose the second.
 */
#include "core/results/concordance_sort_menu.h"

#include "core/results/concordance_sort.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(ConcordanceSortMenu, EachFirstKeyOffersNoSecondSortAndTheOtherFourKeys)
{
    const TSortMenu menu = ConcordanceSortMenu();
    ASSERT_EQ(menu.FirstKeys.size(), 5u);
    QStringList captions;
    // The ampersands mark keyboard mnemonics in Qt and belong to the expected captions; the items
    // inside a submenu are expected without them.
    for (const TSortSubmenu &submenu : menu.FirstKeys)
        captions.append(submenu.Caption);
    EXPECT_EQ(captions, (QStringList{"2nd Left", "1st &Left", "&Search Term", "1st &Right", "2nd Right"}));

    const TSortSubmenu &searchTerm = menu.FirstKeys[2];
    QStringList items;
    for (const TSortMenuItem &item : searchTerm.Items) {
        items.append(item.Caption);
        EXPECT_EQ(item.Sort1, cskSearchTerm) << item.Caption.toStdString();
    }
    EXPECT_EQ(items, (QStringList{"No Second Sort", "2nd Left", "1st Left", "1st Right", "2nd Right"}));
    // Item 0 has no second key. The remaining keys follow in menu order without the submenu's own,
    // which puts 1st Right at index 3.
    EXPECT_EQ(searchTerm.Items[0].Sort2, cskNone);
    EXPECT_EQ(searchTerm.Items[3].Sort2, csk1stRight);

    ASSERT_EQ(menu.Pairs.size(), 2u);
    EXPECT_EQ(menu.Pairs[0].Caption, QStringLiteral("1st Right, 1st Left"));
    EXPECT_EQ(menu.Pairs[0].Shortcut, QStringLiteral("Ctrl+F1"));
    EXPECT_EQ(menu.Pairs[1].Sort1, csk1stLeft);
    EXPECT_EQ(menu.Pairs[1].Sort2, csk1stRight);
    EXPECT_EQ(menu.OriginalOrder.Sort1, cskOriginal);
}

}  // namespace
