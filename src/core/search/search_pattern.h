#pragma once
// SearchPattern: a search pattern compiled for one search. ParcePattern splits the
// pattern into terms; PrepareDictionary marks, for every word-dictionary entry, which
// term slots it can fill; the walk then decides whether a word fits with one bit test
// (Fills) instead of matching text. UnPrepareDictionary frees the marks.
//
// Terms and slots. Each token of the pattern (word mode) or each character (character
// mode) is a term. Terms that only steer the walk take no slot: the sdAt marker in word
// mode, the three wildcards in character mode. The other terms are numbered 0, 1, 2, ...
// in pattern order: their slots. Each slot after the first has a gap before it, the
// number of units that may stand between it and the slot before:
//   word mode       "a @ b"   sdAtMinWords .. sdAtMaxWords words (none without a marker);
//                   a pattern that begins or ends with the marker, or has two markers in
//                   a row, finds nothing;
//   character mode  "a*b" 0..100, "a?b" exactly 1, "a%b" 0 or 1 characters; wildcards
//                   in a row add up ("a*?b" 1..101); leading and trailing wildcards are
//                   dropped by ParcePattern.
//
// The settings in force when ParcePattern runs (soWords, swSyntax, soCaseSensitive,
// sdAmpersant, sdAt, sdAtMinWords, sdAtMaxWords, the wildcards) apply until the next
// ParcePattern; PrepareDictionary reads the case setting again.

#include "core/search/term_slot_table.h"

#include <QString>
#include <QStringList>
#include <vector>

class TIndexDictionary;

class SearchPattern {
public:
    struct Gap {
        int min = 0;
        int max = 0;
    };

    // Empties Terms and TermsPos and fills them from `pattern` under the current settings.
    void ParcePattern(const QString &pattern);
    // Marks the slots of every entry of `dictionary` (PrepareDictionaryWord when soWords,
    // else PrepareDictionaryCharacter). Throws RegexError for a regular expression that
    // does not compile, with the marks already released.
    void PrepareDictionary(const TIndexDictionary &dictionary);
    void UnPrepareDictionary() { FSlots.release(); }

    const QStringList &Terms() const { return FTerms; }
    const QStringList &TermsPos() const { return FTermsPos; }
    // The term text of each slot, in slot order.
    const QStringList &SlotTerms() const { return FSlotTerms; }

    // The pattern can find something: it has slots and its markers are well placed.
    bool CanMatch() const { return FCanMatch; }
    int SlotCount() const { return int(FSlotTerms.size()); }
    // The gap before slot `slot` (slot 0 has none).
    const Gap &GapBefore(int slot) const { return FGaps[size_t(slot)]; }
    // The entry numbered `entry` can fill slot `slot`. Constant time.
    bool Fills(int entry, int slot) const { return FSlots.fills(entry, slot); }
    bool FillsFirst(int entry) const { return FSlots.fillsFirst(entry); }
    // The entries that fill slot 0, at most `most` + 1 of them (TermSlotTable).
    std::vector<int> FirstSlotEntries(std::size_t most) const { return FSlots.firstSlotEntries(most); }
    // Character mode with the regular-expression syntax: the index marks the matches,
    // so the dictionary plays no part.
    bool MatchesComeFromIndex() const { return !FWords && FSyntax == 2; }

private:
    void parceWords(const QString &pattern);
    void parceCharacters(const QString &pattern);
    void compileWordSlots();
    void compileCharacterSlots();
    void addSlot(int term, const Gap &gap);
    void PrepareDictionaryWord(const TIndexDictionary &dictionary);
    void PrepareDictionaryCharacter(const TIndexDictionary &dictionary);
    void markByWildcards(const TIndexDictionary &dictionary, bool withPartOfSpeech);
    void markByRegularExpressions(const TIndexDictionary &dictionary);

    QStringList FTerms;
    QStringList FTermsPos;
    QStringList FSlotTerms;
    QStringList FSlotTermsPos;
    std::vector<Gap> FGaps;
    bool FCanMatch = false;
    bool FWords = true;
    int FSyntax = 0;
    TermSlotTable FSlots;
};
