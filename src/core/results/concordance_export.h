#pragma once
// The lines a concordance exports (Save To File, Print), with the choices of the export
// dialog "Export data".

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TConcordanceLine;

struct TExportOptions {
    int MaxLines = 0;             // MaxLinesEdit; 0 or less, or not below the count: every match
    bool ShowFileNames = false;   // ShowFileBox: a line with the file name before each match
    bool ConcealHits = false;     // ConcealHits: the matched text as as many "_"
    bool LineNumbers = false;     // LinesCB: "Line <n>: " before each match line
};

// The export lines of the first concordance lines, in the order given:
//   [file name line]   (U+FFFD for each byte of the name that is not UTF-8)
//   [Line <LineNo>: ]<TextBefore>[ ][[<TextMatch or ____>]][ ]<TextAfter>
// with a space beside the brackets where a line break parted the match from a word.
QStringList MakeExportLines(const std::vector<TConcordanceLine> &rows, const TExportOptions &options,
                            const std::function<QString(int)> &fileNameOf);
