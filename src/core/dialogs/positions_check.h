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
