#pragma once
// What the general options dialog takes as a number and as a position list. How many
// bins a distribution may have is the search's rule (core/search/bin_count_rules.h).

#include <QString>
#include <optional>

// A whole number as the dialogs take it (an optional sign and decimal digits that fit
// into an int); empty otherwise. Spaces around the digits are not accepted.
std::optional<int> WholeNumber(const QString &text);

// Whether `text` is a valid position list: one or more words separated by spaces (only
// the space separates), each "Other" in any letter case, "#", a whole number of at
// least 0, or such a number followed by one "#". This is the grammar that
// TBinSet::PrepareBinsFromString reads. The number of words is not limited here.
bool CheckPositions(const QString &text);

// What is wrong with a list that CheckPositions accepts, for a search over it: a
// position 0 never occurs (the first is 1); a second "Other" or a second bin for the
// same position never receives a match, since each goes to one bin; and positions
// counted from the beginning belong before those counted from the end, so that the bars
// follow the unit. "0#" is the last position, like "#".
enum class TPositionsProblem { None, PositionZero, OtherTwice, PositionTwice, FromBeginningAfterFromEnd };
TPositionsProblem PositionsProblem(const QString &text);
