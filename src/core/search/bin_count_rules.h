#pragma once
// How many bins a distribution may have. A match stands at a whole percentage from 1 to
// 100, so a percentage bin past the hundredth is empty or repeats a range: such numbers
// mean nothing and only cost time, memory and disk. A position list makes one bin per
// position; past 10,000 it is no distribution a chart or a table can show.
//
// The options dialog's checks of the fields it stores are IsValidPercentageBins and
// PositionBinCount with the messages below; the readers of settings, workspace and job
// files check what they read with CheckDistributionBins; a bin set refuses the rest.

#include <QString>

class TAppSettings;

inline constexpr int MinPercentageBins = 1;
inline constexpr int MaxPercentageBins = 100;
inline constexpr int MaxPositionBins = 10000;

// A number of percentage bins is a whole number from 1 to 100.
bool IsValidPercentageBins(qint64 number);
// The number of bins a position list makes: one per space-separated token.
int PositionBinCount(const QString &positions);

// What the two rules say, for messages: "a number of percentage bins must be a whole
// number from 1 to 100", "a position list may make at most 10000 bins".
QString PercentageBinsRule();
QString PositionBinsRule();

// The options dialog's messages for a refused field of a distribution; `distribution`
// is "sentences", "paragraphs", "sections" or "texts":
//   Incorrect value of "Number of bins for sentences", it should be positive number not
//   greater than 100.
//   Incorrect value of "Positions for sentences", it should be set of not more than 10000
//   positions.
QString PercentageBinsFieldMessage(const QString &distribution);
QString PositionBinsFieldMessage(const QString &distribution);

// Checks the four distributions in the order sentences, paragraphs, sections, texts: one
// of percentage division (its type 1) needs a valid number of percentage bins, one of
// positions (any other type) a list of at most 10,000 positions. The field of the mode
// not in use is not looked at. Throws ConversionError at the first refused value, naming
// the file when one is given and the setting:
//   "/home/u/a.tvj: SentPercentBins is 0, but a number of percentage bins must be a
//    whole number from 1 to 100"
void CheckDistributionBins(const TAppSettings &settings, const QString &fileName = QString());
