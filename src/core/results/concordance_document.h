#pragma once
// TConcordanceDocument: everything a concordance window (TfrmConcordance) shows and does
// that needs no drawing. It owns one line per match of the bin it was given (a copy of
// the match, and once loaded its context texts and sort keys); the window shows
// LineText of each line, the preview of the selected one, and calls Sort and MakeText
// from its menu.
//
// Sorting reorders only this copy; the distribution the bin came from is not touched.

#include "core/results/concordance_export.h"
#include "core/results/concordance_line.h"
#include "core/results/concordance_sort.h"
#include "core/search/bin.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <unordered_map>
#include <vector>

class TConcordanceDocument {
public:
    // Gives the path of the corpus file at a file-name-cache index.
    using FileNameLookup = std::function<QString(int)>;

    // An empty concordance in original order. By default files are named by the
    // program's file-name cache.
    explicit TConcordanceDocument(FileNameLookup fileNameOf = {});
    TConcordanceDocument(const TConcordanceDocument &) = delete;
    TConcordanceDocument &operator=(const TConcordanceDocument &) = delete;

    int Sort1 = cskOriginal;
    int Sort2 = cskNone;

    // Copies `bin` (positions only; the caller keeps its bin) and loads the texts.
    void GetInfoFromBin(const TBin &bin);
    // Reads context, matched text and sort keys of every line from the corpus files,
    // and numbers the lines in their current order (Match.OriOrder). Every line of a
    // file that cannot be opened or read, or that no longer holds its matches, is left
    // empty ("[]"): a file changed since it was indexed may hold other text where even
    // its fitting matches were found. Such files are listed in UnreadableFiles.
    void LoadMatchesText();
    // One message per corpus file whose lines are empty, naming the file and the
    // reason ("cannot open /a.txt: No such file or directory"), in the order of the
    // lines as loaded; empty when every file was read.
    const QStringList &UnreadableFiles() const { return FUnreadableFiles; }

    const std::vector<TConcordanceLine> &Lines() const { return FLines; }
    const TConcordanceLine &Line(int row) const { return FLines.at(size_t(row)); }
    int LineCount() const { return int(FLines.size()); }
    // "<before>[<match>]<after>"
    QString LineText(int row) const;
    // The texts of the given lines (LineText) in the order shown, one per line, with no
    // line break after the last: what Copy puts on the clipboard. Rows outside the lines
    // and repeated rows are left out.
    QString LinesText(std::vector<int> rows) const;
    // The path of the corpus file of a match.
    QString FileName(const TMatch &match) const;

    // Reorders the matches by Sort1, then Sort2, keeping the current order of equals.
    void Sort();
    void Sort(int sort1, int sort2);

    // The export lines for the options of the export dialog.
    QStringList MakeText(const TExportOptions &options) const;
    // Writes MakeText(options) as a text-lines file, completely or not at all.
    // Throws FileError.
    void SaveToFile(const QString &path, const TExportOptions &options) const;

    // The HTML shown in the preview of a line: up to 500 characters on each side, the
    // match in blue bold, the corpus text escaped so that markup in it shows as text,
    // line breaks shown as in the lines (FillContextTexts).
    // Reads the file afresh; throws FileError when it cannot be opened or read, when it
    // no longer holds the match, and, with the message of UnreadableFiles, when the
    // line was left empty at loading.
    QString PreviewHtml(int row) const;

private:
    FileNameLookup FFileNameOf;
    std::vector<TConcordanceLine> FLines;
    QStringList FUnreadableFiles;
    std::unordered_map<int, QString> FUnreadableReasons;   // by file-name-cache index
};
