#pragma once
// The two titles a distribution is shown under, built from its bin set when the
// distribution is made after a search. (A distribution restored from a workspace keeps
// the titles stored there: the bin set's copy does not carry Kind, Pattern or names.)

#include <QString>

class TBinSet;

// The title of the horizontal axis: "% of sentence" ... when the first bin is a
// percentage bin, "position of word in sentence" ... otherwise (also with no bins).
QString ResultsAxisTitle(const TBinSet &binSet);

// "\"<Pattern>\" distribution in sentences", then " of \"<SectionName>\" section" and
// " of \"<TextName>\" text" when those names are set.
QString ResultsTitle(const TBinSet &binSet);
