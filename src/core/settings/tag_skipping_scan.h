#pragma once
// The scanning that wildcard matching inside a longer text is built on: case-blind
// comparison of a literal with the text at a position, the search for a literal, and
// counting character positions, each optionally skipping markup tags.
//
// Positions are 1-based. A literal is compared character by character with both sides
// upper-cased by QChar::toUpper; callers pass the literal already upper-cased that way
// (upperEachChar), so only the text's characters are folded while scanning.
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

// QChar::toUpper, with ASCII done inline: the scans fold every character they look at.
inline QChar upperOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x80)
        return code >= u'a' && code <= u'z' ? QChar(char16_t(code - u'a' + u'A')) : c;
    return c.toUpper();
}

// Each character upper-cased on its own, so the length never changes (unlike
// QString::toUpper, which turns ß into SS).
QString upperEachChar(QStringView s);

// `upperSub` stands in `s` from `at` on (tags skipped); false when `s` ends first.
bool literalAt(QStringView upperSub, QStringView s, int at, const TagMarkers &tags);
// The first counted position >= `from` at which `upperSub` stands, or 0.
int findLiteral(QStringView upperSub, QStringView s, int from, const TagMarkers &tags);
// How many counted positions lie in `from` … `to`.
int countedPositions(QStringView s, int from, int to, const TagMarkers &tags);
// The position just after `count` counted positions from `from` on.
int advanceCounted(QStringView s, int from, int count, const TagMarkers &tags);
