/*
 * Carries the set of reachable word numbers forward one pattern slot at a time, beginning at word
 * 0.
 */
#include "core/search/candidate_matcher.h"

#include "core/search/search_pattern.h"

#include <algorithm>

int CandidateMatcher::lastWord(const SearchPattern &pattern, LookaheadWords &words)
{
    FReached.assign(1, 0);
    for (int slot = 1; slot < pattern.SlotCount(); ++slot) {
        const SearchPattern::Gap &gap = pattern.GapBefore(slot);
        FNext.clear();
        for (const int previous : FReached) {
            for (int skipped = gap.min; skipped <= gap.max; ++skipped) {
                const int word = previous + 1 + skipped;
                int entry = 0;
                if (!words.wordAt(word, entry))
                    break;
                if (pattern.Fills(entry, slot))
                    FNext.push_back(word);
            }
        }
        if (FNext.empty())
            return -1;
        // Different starts can reach one word: with a gap of 0 to 1, words 1 and 2 both reach 3.
        // Sorting also puts the earliest end first for the return.
        std::sort(FNext.begin(), FNext.end());
        FNext.erase(std::unique(FNext.begin(), FNext.end()), FNext.end());
        FReached.swap(FNext);
    }
    return FReached.front();
}
