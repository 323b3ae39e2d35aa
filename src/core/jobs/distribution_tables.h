#pragma once
// The text result of a batch run: for every distribution in the registry, oldest first,
// a line of 80 "-" and then the distribution's DataToSrings lines (its title, then
// "label,count" per bin). Written as a text-lines file (UTF-8 with mark, LF after every
// line); the command-line tool prints the same lines.

#include <QStringList>

#include <functional>

class TChldForms;
class TResultsDocument;

// Called after each distribution's lines, to append more lines for it (the
// command-line tool's concordance lines).
using TDistributionLinesHook = std::function<void(TResultsDocument &document, QStringList &lines)>;

QStringList DistributionTablesText(const TChldForms &registry, const TDistributionLinesHook &afterEach = {});

// The separator line: 80 hyphen-minus characters.
QString DistributionSeparatorLine();
