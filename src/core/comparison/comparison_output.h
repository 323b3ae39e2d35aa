#pragma once
// A comparison as text lines and as JSON, as the command-line tool prints it.
//
// Per kind, in the order sentence, paragraph, section, text:
//
//   --------------------------------------------------------------------------------
//   "however" compared by name:^c(.) in sentences
//   group,0% - 33%,34% - 67%,68% - 100%
//   a,12,5,3                          one line per group: its count in each bin
//   b,4,6,9
//   chi-square: 8.51; df 2; p 0.0142  (or: chi-square: not defined (reason))
//   Cramer's V: 0.3                   (or: Cramer's V: not defined (reason))
//
// With the details (--statistics) four more tables follow, one line per group each:
//   group,matches,words,per million words
//   share %,<labels>                  the group's count in a bin per 100 of its matches in the bins
//   expected,<labels>                 E = row total x column total / n
//   adjusted residual,<labels>        (O - E) / sqrt(E (1 - r/n) (1 - c/n))
// A cell that cannot be computed reads "not defined". Numbers have up to six
// significant digits. A group name with a comma or a double quote is quoted, its
// quotes doubled.
//
// JSON: {"grouping": "patterns" | "folder" | "name:RE" | "attribute:NAME",
//        "patterns": [...], "leftOut": [...], "comparisons": [one object per kind:
//        "unit", "title", "labels", "groups" (each "name", "observed", "matches",
//        "words", "share", "perMillion"), "expected", "adjustedResiduals" (one list per
//        group), "matchesInBins", "chi2", "df", "p", "cramersV", "reason"]}
// with null for what is not defined and the reason in "reason" (null when the test is
// defined).

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

struct TComparison;
struct ComparisonTable;

QStringList ComparisonLines(const TComparison &comparison, bool details);
QJsonObject ComparisonTableJson(const ComparisonTable &table, const QString &title);
// Indented, ending with a line feed.
QByteArray ComparisonJsonDocument(const TComparison &comparison);

// As data (--format csv): a header and one record per kind, group and bin,
//   unit,group,bin,label,observed,matches,words,perMillion,share,expected,adjustedResidual,chi2,df,p,cramersV
// bin counting from 1; matches, words and perMillion are the group's, chi2 to cramersV
// the kind's, repeated on each of its records; what is not defined is empty. Fields
// quoted as RFC 4180 asks (csv_text.h); numbers not rounded; LF after every record.
QByteArray ComparisonCsvDocument(const TComparison &comparison);
