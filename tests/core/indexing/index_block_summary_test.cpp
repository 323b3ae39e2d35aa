// Block summaries: the units read back are the boundary items of the block in order
// with the words between them, and the filter holds every word of the block.

#include "core/indexing/index_block_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TIndexItem itemOf(TIndexItemType type, int id = 0)
{
    TIndexItem item;
    item.ItemType = type;
    item.IndexID = id;
    return item;
}

// "w" a word, "s" "p" a sentence and a paragraph delimiter, "S<n>" a section delimiter
// naming section n, "m" a match item; runs of words as "w<count>".
std::vector<TIndexItem> itemsOf(const std::vector<std::string> &spec)
{
    std::vector<TIndexItem> items;
    int word = 0;
    for (const std::string &s : spec) {
        if (s[0] == 'w') {
            const int count = s.size() > 1 ? std::stoi(s.substr(1)) : 1;
            for (int i = 0; i < count; ++i)
                items.push_back(itemOf(iitWord, word++ * 7919 % 100003));
        } else if (s == "s") {
            items.push_back(itemOf(iitSentDelimiter));
        } else if (s == "p") {
            items.push_back(itemOf(iitParagraphDelimiter));
        } else if (s[0] == 'S') {
            items.push_back(itemOf(iitSectionDelimiter, std::stoi(s.substr(1))));
        } else {
            items.push_back(itemOf(iitMatch));
        }
    }
    return items;
}

// The units as the walk is given them: "<words><kind>" with kind s, p, S<name> or e
// for the end.
std::string unitsRead(const std::vector<std::uint8_t> &units, bool &sound)
{
    std::string read;
    sound = forEachBlockUnit(units, [&](const BlockUnit &unit) {
        read += std::to_string(unit.words);
        switch (unit.type) {
        case iitSentDelimiter: read += "s "; break;
        case iitParagraphDelimiter: read += "p "; break;
        case iitSectionDelimiter: read += "S" + std::to_string(unit.nameIndex) + " "; break;
        default: read += "e"; break;
        }
    });
    return read;
}

} // namespace

TEST(IndexBlockSummary, UnitsGiveEachBoundaryWithTheWordsBeforeItAndTheWordsAfterTheLast)
{
    const struct {
        const char *row;
        std::vector<std::string> items;
        const char *units;
    } rows[] = {
        {"no items", {}, "0e"},
        {"words only", {"w5"}, "5e"},
        {"a boundary first and last", {"s", "w3", "p"}, "0s 3p 0e"},
        {"sentence then paragraph", {"w2", "s", "p", "w1"}, "2s 0p 1e"},
        {"62, 63 and 64 words: the count past six bits", {"w62", "s", "w63", "s", "w64", "p", "w200000"},
         "62s 63s 64p 200000e"},
        {"sections name the next section", {"w1", "S0", "w2", "S127", "S128", "w1", "S2000000000"},
         "1S0 2S127 0S128 1S2000000000 0e"},
        {"match items count as nothing", {"w2", "m", "w1", "s", "m"}, "3s 0e"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        std::vector<std::uint8_t> filters;
        std::vector<std::uint8_t> units{0xAA};  // what another block wrote
        summariseIndexBlock(itemsOf(row.items), filters, units);
        EXPECT_EQ(filters.size(), size_t(kBlockFilterBytes));
        bool sound = false;
        EXPECT_EQ(unitsRead({units.begin() + 1, units.end()}, sound), row.units);
        EXPECT_TRUE(sound);
    }
}

TEST(IndexBlockSummary, UnitsCutShortOrRunningOnAreNotRead)
{
    std::vector<std::uint8_t> filters;
    std::vector<std::uint8_t> units;
    summariseIndexBlock(itemsOf({"w100", "S300", "w3"}), filters, units);
    bool sound = true;
    for (size_t cut = 0; cut < units.size(); ++cut) {
        unitsRead({units.begin(), units.begin() + qsizetype(cut)}, sound);
        EXPECT_FALSE(sound) << "cut at " << cut;
    }
    std::vector<std::uint8_t> longer = units;
    longer.push_back(0);
    unitsRead(longer, sound);
    EXPECT_FALSE(sound) << "a byte after the end";
}

// A block is skipped when its filter lacks a word, so no word of the block may be
// missing from it; most words that are not in it are.
TEST(IndexBlockSummary, TheFilterHoldsEveryWordOfTheBlockAndFewOthers)
{
    std::vector<TIndexItem> items;
    for (int n = 0; n < 4096; ++n)
        items.push_back(itemOf(iitWord, n % 1500 * 37 + 1));
    std::vector<std::uint8_t> filters;
    std::vector<std::uint8_t> units;
    summariseIndexBlock(items, filters, units);
    for (const TIndexItem &item : items)
        ASSERT_TRUE(filterMayHold(filters.data(), filterBitsOf(item.IndexID))) << item.IndexID;
    int heldByMistake = 0;
    for (int word = 0; word < 100000; ++word)
        if (word % 37 != 1 && filterMayHold(filters.data(), filterBitsOf(word)))
            ++heldByMistake;
    EXPECT_LT(heldByMistake, 100000 / 20) << "one in twenty at most, at 1,500 words";
}
