#pragma once
// Sorting concordance lines by the words around their matches. A sort key names the
// field of a line that is compared; the numbers are the ones the window's Sort menu
// and its fields Sort1/Sort2 use.

#include <QString>
#include <vector>

struct TConcordanceLine;

enum TConcordanceSortKey {
    cskNone = 0,          // "No Second Sort": every pair compares equal
    csk2ndLeft = 1,       // SortWords[0]
    csk1stLeft = 2,       // SortWords[1]
    cskSearchTerm = 3,    // SortMatch
    csk1stRight = 4,      // SortWords[2]
    csk2ndRight = 5,      // SortWords[3]
    cskOriginal = 7,      // Match.OriOrder
};

// -1, 0 or 1. Text keys compare ordinally by UTF-16 code units (a prefix is less than
// the longer text); OriOrder numerically; any other key gives 0.
int CompareMatches(const TConcordanceLine &m1, const TConcordanceLine &m2, int key);

// By sort1, and by sort2 where sort1 finds the two equal (unless sort1 is the original
// order or sort2 is none).
int CompareSort(const TConcordanceLine &m1, const TConcordanceLine &m2, int sort1, int sort2);

// Reorders the lines by CompareSort. Stable: lines that compare equal keep their
// current relative order.
void SortMatches(std::vector<TConcordanceLine> &lines, int sort1, int sort2);

// The menu wording of a key ("2nd Left", "1st Left", "Search Term", "1st Right",
// "2nd Right", "No Second Sort", "Original Order"); empty for an unknown key.
QString SortKeyWording(int key);
