#pragma once
// The texts a concordance line is made of, and the sort keys taken from them.

#include "core/settings/text_match.h"

#include <QString>

struct TConcordanceLine;
struct TContextPieces;

// The text with each run of CR and LF characters replaced by one space, so that "end"
// at the end of one line and "next" at the start of the following give "end next".
// No space is added where white space (space, tab, vertical tab, form feed) already
// stands beside the run, nor for a run at the very start or end of the text.
QString RemoveReturns(const QString &text);

// Fills the texts of `line` from the pieces read around its match, each through
// RemoveReturns, and notes where a line break at a piece's edge parted the match from a
// word beside it (BreakBeforeMatch, BreakAfterMatch).
void FillContextTexts(TConcordanceLine &line, const TContextPieces &pieces);

// What a line shows between the match and a context text: one space where a line
// break parted them, else nothing.
QString MatchJoint(bool parted);

// Maps only the letters A to Z to a to z; every other character is kept.
QString LowerAsciiLetters(const QString &text);

// The word delimiters of a concordance: the setting WrdDelims without the wildcard
// characters and the part-of-speech delimiter, and the white-space breaks that end a
// word in the index (WhiteSpaceWordBreaks).
TCharSet ConcordanceWordDelimiters();

// Fills SortMatch and SortWords of `line` from its texts: the matched text, the second
// and first word before it, and the first and second word after it, markup tags and
// part-of-speech tags (RemovePartOfSpeechTags, by the tag settings) removed and
// lower-cased (A to Z only). A word that is not there gives the empty text.
void FillSortKeys(TConcordanceLine &line, const TCharSet &delimiters);
