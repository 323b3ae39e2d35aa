#pragma once
// What the general options dialog accepts as the layout of a distribution: a number of
// percentage bins, or an explicit list of positions.
//
// Percentages run from 1 to 100, so a bin past the hundredth is empty or repeats a
// range: more than 100 bins can mean nothing and only costs time and disk. A position
// list gets a bound for the same reason; each position is one bin.

#include <QString>
#include <optional>

constexpr int MaxPercentBins = 100;
constexpr int MaxPositionBins = 10000;

// A whole number as the dialogs take it (an optional sign and decimal digits that fit
// into an int); empty otherwise. Spaces around the digits are not accepted.
std::optional<int> WholeNumber(const QString &text);

// `text` is a whole number from 1 to MaxPercentBins.
bool IsPercentBinCount(const QString &text);

// Whether `text` is a valid position list: one or more words separated by spaces (only
// the space separates), each "Other" in any letter case, "#", a whole number of at
// least 0, or such a number followed by one "#". This is the grammar that
// TBinSet::PrepareBinsFromString reads. The number of words is not limited here.
bool CheckPositions(const QString &text);

// CheckPositions, and at most MaxPositionBins positions.
bool IsPositionList(const QString &text);
