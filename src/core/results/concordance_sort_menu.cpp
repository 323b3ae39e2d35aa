/*
 * Builds the sort menu as plain data: two nested passes over one table of word keys give a submenu
 * per first key, each opening with the item that sets no second key.
 */
#include "core/results/concordance_sort_menu.h"

#include "core/results/concordance_sort.h"

namespace {

struct FirstKey {
    int key;
    const char *caption;
};
// The order here is the menu order at both levels. These captions carry accelerators; second keys
// take their plain wording from SortKeyWording.
constexpr FirstKey kFirstKeys[] = {
    {csk2ndLeft, "2nd Left"},     {csk1stLeft, "1st &Left"}, {cskSearchTerm, "&Search Term"},
    {csk1stRight, "1st &Right"}, {csk2ndRight, "2nd Right"},
};

}  // namespace

TSortMenu ConcordanceSortMenu()
{
    TSortMenu menu;
    for (const FirstKey &first : kFirstKeys) {
        TSortSubmenu submenu{QString::fromLatin1(first.caption), {}};
        submenu.Items.push_back({SortKeyWording(cskNone), first.key, cskNone, QString()});
        for (const FirstKey &second : kFirstKeys) {
            // Lines equal under a key stay equal when compared by it again, so that pair is left
            // out.
            if (second.key != first.key)
                submenu.Items.push_back({SortKeyWording(second.key), first.key, second.key, QString()});
        }
        menu.FirstKeys.push_back(submenu);
    }
    menu.Pairs.push_back({QStringLiteral("1st Right, 1st Left"), csk1stRight, csk1stLeft,
                          QStringLiteral("Ctrl+F1")});
    menu.Pairs.push_back({QStringLiteral("1st Left, 1st Right"), csk1stLeft, csk1stRight,
                          QStringLiteral("Ctrl+Shift+F1")});
    menu.OriginalOrder = {QStringLiteral("&Original Order"), cskOriginal, cskNone, QString()};
    return menu;
}
