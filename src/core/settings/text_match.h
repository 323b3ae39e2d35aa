#pragma once
// The wildcard language and the word helpers shared by indexing, search, bins and the
// concordance. Positions are 1-based character positions. The helpers read the
// wildcard, case and part-of-speech settings from appSettings() when they run.
// None of them throws.

#include "core/settings/char_set.h"

#include <QString>

// The whole of `text` matches `pattern`: the first character of wcStar stands for any
// run of characters, of wcPercent for one character or none, of wcQuestion for exactly
// one; a character is a code point, so a surrogate pair is one. Unless soCaseSensitive,
// both texts are compared folded (case_fold.h), each character staying one. An empty
// pattern matches every text.
bool MatchPattern(const QString &text, const QString &pattern);

// The position just after the text matching `pattern` anchored at `start`, or 0; an
// empty pattern gives 0. Case-blind; the wildcards are the whole setting texts. With
// `skipTags`, markup tags (TagStart … TagStop) in `s` are neither compared nor counted.
// See WildcardMatcher, which this compiles on every call.
int IsWildCard(const QString &s, const QString &pattern, int start, bool skipTags);

// Case-blind scans of `s` (each character folded on its own), skipping markup tags
// when `skipTags`. PosAlt: the first position >= `from` where `sub` stands, or 0.
// StrCompAlt: `sub` stands at `at` (false when `s` ends first). CountCharsAlt: the
// counted positions in `from` … `to`. incPosAlt: the position after `count` counted
// characters from `from`; positions past the end count as characters.
int PosAlt(const QString &sub, const QString &s, int from, bool skipTags);
bool StrCompAlt(const QString &sub, const QString &s, int at, bool skipTags);
int CountCharsAlt(const QString &s, int from, int to, bool skipTags);
int incPosAlt(const QString &s, int from, int count, bool skipTags);

// Words are maximal runs of characters outside `delims` (a UTF-16 text). WordPosition
// gives the position of word `n` (from 1) or 0; ExtractWord gives it or the empty text.
int WordCount(const QString &s, const TCharSet &delims);
int WordPosition(int n, const QString &s, const TCharSet &delims);
QString ExtractWord(int n, const QString &s, const TCharSet &delims);

// The characters (code points) of `s`.
TCharSet StringToCharSet(const QString &s);
// `set` without the wildcard characters, and without the characters of psDelimeter
// unless it is exactly one space.
TCharSet ExcludeWildcards(const TCharSet &set);
// Tab, vertical tab, form feed, carriage return and line feed. In corpus text they end
// a word whatever the delimiter settings hold: a text indented or laid out in columns
// with tabs, or paged with form feeds, must give the words it gives with spaces. Left
// out are the characters of `wordTagJoiner`, the delimiter between a word and its
// part of speech inside one token ("dog<TAB>NN1"), where such a character joins the two.
TCharSet WhiteSpaceWordBreaks(const QString &wordTagJoiner = QString());
// `s` without everything from "<" to ">" (both included); the tag settings play no part.
QString RemoveTags(const QString &s);
