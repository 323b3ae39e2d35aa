#pragma once
// The scanning that wildcard matching inside a longer text is built on: case-blind
// comparison of a literal with the text at a position, the search for a literal, and
// counting character positions, each optionally skipping markup tags.
//
// Positions are 1-based indexes of UTF-16 units, but a character is a code point: a
// surrogate pair is compared, counted and stepped over as one character. A literal is
// compared with the text both folded by foldCase (case_fold.h); callers pass the
// literal already folded (foldedText), so only the text's characters are folded while
// scanning.
//
// Tag skipping: where the text at a position begins with the start marker a tag opens;
// inside it, where the text begins with the stop marker it closes. The markers and
// everything between them are neither compared nor counted. Positions past the end of
// the text count as characters. Nothing here allocates.

#include <QString>
#include <QStringView>

struct TagMarkers {
    QStringView start; // skipping is off when empty
    QStringView stop;

    bool skips() const { return !start.isEmpty(); }
};

// No skipping.
inline TagMarkers noTagMarkers() { return {}; }
// TagStart and TagStop of appSettings(); the views live until those settings change.
TagMarkers tagMarkersFromSettings();

// The number of UTF-16 units of the character at 1-based `position`: 2 for a surrogate
// pair, else 1 (also past the end).
inline int unitsAt(QStringView s, int position)
{
    return position >= 1 && position < s.size() && s[position - 1].isHighSurrogate()
                   && s[position].isLowSurrogate()
               ? 2
               : 1;
}

// The folded code point of the character at 1-based `position` (inside the text).
char32_t foldedCharAt(QStringView s, int position);

// The number of characters of `s`.
int characterCount(QStringView s);

// `foldedSub` stands in `s` from `at` on (tags skipped); false when `s` ends first.
bool literalAt(QStringView foldedSub, QStringView s, int at, const TagMarkers &tags);
// The first counted position >= `from` at which `foldedSub` stands, or 0.
int findLiteral(QStringView foldedSub, QStringView s, int from, const TagMarkers &tags);
// How many counted characters begin in `from` … `to`.
int countedPositions(QStringView s, int from, int to, const TagMarkers &tags);
// The position just after `count` counted characters from `from` on.
int advanceCounted(QStringView s, int from, int count, const TagMarkers &tags);
