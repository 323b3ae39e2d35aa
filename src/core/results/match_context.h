#pragma once
// The texts a concordance line is made of, and the sort keys taken from them.

#include "core/settings/text_match.h"

#include <QString>

struct TConcordanceLine;

// The text without its CR and LF characters; nothing takes their place, so "end" at
// the end of one line and "next" at the start of the following give "endnext".
QString RemoveReturns(const QString &text);

// Maps only the letters A to Z to a to z; every other character is kept.
QString LowerAsciiLetters(const QString &text);

// The word delimiters of a concordance: the setting WrdDelims without the wildcard
// characters and the part-of-speech delimiter, and the white-space breaks that end a
// word in the index (WhiteSpaceWordBreaks).
TCharSet ConcordanceWordDelimiters();

// Fills SortMatch and SortWords of `line` from its texts: the matched text, the second
// and first word before it, and the first and second word after it, tags removed and
// lower-cased (A to Z only). A word that is not there gives the empty text.
void FillSortKeys(TConcordanceLine &line, const TCharSet &delimiters);
