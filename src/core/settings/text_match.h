#pragma once
// The wildcard language and the word helpers shared by indexing, search, bins and the
// concordance. Positions are 1-based character positions. The helpers read the
// wildcard, case and part-of-speech settings from appSettings() when they run.

#include <QString>
#include <bitset>

// A set of 8-bit character codes. A character above 255 is never a member.
using TCharSet = std::bitset<256>;

inline bool inCharSet(const TCharSet &set, QChar c)
{
    return c.unicode() <= 255 && set.test(c.unicode());
}

// The whole of `text` matches `pattern` (star, percent, question wildcards; case-folded
// unless soCaseSensitive).
bool MatchPattern(const QString &text, const QString &pattern);

// The position just after the text matching `pattern` anchored at `start`, or 0.
int IsWildCard(const QString &s, const QString &pattern, int start, bool skipTags);

int PosAlt(const QString &sub, const QString &s, int from, bool skipTags);
bool StrCompAlt(const QString &sub, const QString &s, int at, bool skipTags);
int CountCharsAlt(const QString &s, int from, int to, bool skipTags);
int incPosAlt(const QString &s, int from, int count, bool skipTags);

int WordCount(const QString &s, const TCharSet &delims);
int WordPosition(int n, const QString &s, const TCharSet &delims);
QString ExtractWord(int n, const QString &s, const TCharSet &delims);

TCharSet StringToCharSet(const QString &s);
TCharSet ExcludeWildcards(const TCharSet &set);
QString RemoveTags(const QString &s);
