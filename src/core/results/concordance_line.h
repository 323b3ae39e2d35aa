#pragma once
// TConcordanceLine: one line of a concordance window: its own copy of the match it
// shows, the texts read back around it from the corpus file, and the sort keys taken
// from those texts. The texts stay empty until the concordance loads them, and when
// the match's file cannot be read.

#include "core/search/match.h"

#include <QString>
#include <array>

struct TConcordanceLine {
    TMatch Match;
    QString TextMatch;
    QString TextBefore;
    QString TextAfter;
    // Lower-case sort keys: 0 the second word left of the match, 1 the first word
    // left, 2 the first word right, 3 the second word right.
    std::array<QString, 4> SortWords;
    QString SortMatch;  // the matched text in lower case
    // A line break parted the match from the word before / after it. The texts drop a
    // break at their edge (RemoveReturns); a line shows it as one space outside the
    // brackets (MatchJoint).
    bool BreakBeforeMatch = false;
    bool BreakAfterMatch = false;
};
