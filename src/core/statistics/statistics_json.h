#pragma once
// One distribution with its statistics as a JSON object, for the command-line tool's
// --format json. Layout (README.md, "JSON output"):
//
//   title, axisTitle                  as the distribution window shows them
//   labels, observed                  per bin, in bin order
//   baseline                          per bin: words of the searched units; null if not counted
//   expected, ratios, residuals       per bin: E, O/E, (O - E) / sqrt(E); null where not defined
//   totals                            matches, words, sentences, paragraphs, sections, texts
//   mean, median                      of the bin frequencies
//   statistics                        matchesInBins, baselineWords, expectedNotDefined,
//                                     chiSquare and gSquare {value, df, p}, testNotDefined,
//                                     effectSizeW, lowExpectedBins, warning, dispersion
//                                     {texts, dp, dpNorm, notDefined, parts [{name, words, matches}]}
//
// A value that cannot be computed is null and the reason is in the matching
// "...NotDefined" member (null when the value is there). Numbers are not rounded.

#include <QJsonObject>

class TResultsDocument;

QJsonObject DistributionJson(const TResultsDocument &document);
