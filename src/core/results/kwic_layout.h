#pragma once
// Key-word-in-context lines laid out for a fixed-pitch font: the left context is
// padded or cut on its left to one width, so that the first character of every match
// stands in one column however long the match or the context is.
//
// A column is the width of one ordinary character of the font. Combining marks and
// invisible format characters (zero-width space, soft hyphen, byte-order mark) take
// none, East Asian wide and full-width characters two. Control characters would be
// drawn as boxes or not at all, so they show as spaces: a tab as the spaces up to the
// next stop (every kKwicTabWidth columns, counted from the start of its piece), any
// other as one space.

#include <QString>

struct TConcordanceLine;

inline constexpr int kKwicTabWidth = 8;
// The left context of a concordance line takes this many columns when the list has the
// room: the characters read before a match.
inline constexpr int kKwicLeftColumns = 50;

// The columns `text` takes once its control characters are spaces.
int KwicColumns(const QString &text);

// `text` with its tabs expanded and its other control characters turned into spaces.
QString KwicPlainText(const QString &text);

// `text` (as KwicPlainText) exactly `columns` wide: spaces added on its left, or
// characters dropped from its left, a character with its combining marks at a time;
// a wide character that no longer fits whole leaves its column as a space.
QString FitLeftContext(const QString &text, int columns);

// How many columns the left context gets in a list `viewColumns` wide: the whole
// context when there is room for it on the left half, else half the list, so that the
// match stands in the middle and keeps as much of its right context in sight.
int KwicLeftColumnsFor(int viewColumns);

// "<left context>[<match>]<right context>" with the left context (and the line break
// that parted it from the match, shown as a space) exactly `leftColumns` wide: the "["
// stands in column `leftColumns` (from 0) and the match's first character after it.
QString KwicLineText(const TConcordanceLine &line, int leftColumns = kKwicLeftColumns);
