#pragma once
// TResultsDocument: everything a distribution window (TfrmResults) shows and does that
// needs no drawing. It owns its copy of the bin set (SavedBinSet; the matches are
// shared read-only with the search that found them), the titles, the
// table rows and the information lines, and the window geometry that workspace files
// store. The window moves these values into its chart, table and labels, and the
// geometry back in before the state is saved.
//
// A document is filled once, by CreateFromBinSet after a search or by
// LoadSettingsFromXML from a workspace; it never changes its bin set afterwards.

#include "core/search/bin_set.h"
#include "core/settings/window_placement.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class XmlElement;

// The window's place and size as workspace files store them.
using TResultsGeometry = TWindowPlacement;

// What a distribution made by a search covers, for outputs that name it field by field
// rather than in the title: its kind of unit, and the text and section of a separate
// distribution (empty when it covers the whole corpus); the section as the text calls
// it (TBinSet::SectionLabel), which the title may not, as when every section is named
// after the element or marker they share. A distribution restored from a workspace
// knows only its title: the kind is unset then.
struct TDistributionScope {
    std::optional<TBinSetKind> kind;
    QString text;
    QString section;
};

// "sentence", "paragraph", "section" or "text".
QString DistributionUnitName(TBinSetKind kind);

class TResultsDocument {
public:
    // An empty document, as a window restored from a workspace starts.
    TResultsDocument() = default;
    TResultsDocument(const TResultsDocument &) = delete;
    TResultsDocument &operator=(const TResultsDocument &) = delete;

    // The document of a distribution made by a search: titles from the bin set, filled
    // with GetInfoFromBinSet. A bin set without bins gives no document (null). The
    // caller keeps its bin set. (The window then applies CheckPosition.)
    static std::unique_ptr<TResultsDocument> CreateFromBinSet(
        const TBinSet &binSet, const QString &decimalSeparator = QLocale().decimalPoint());

    QString Title;          // also the window caption and the title line
    QString XAxisTitle;
    TResultsGeometry Geometry{0, 0, 652, 376, TWindowPlacement::Normal};
    // Set by CreateFromBinSet: a distribution made by a search is fitted into the main
    // window (CheckPosition) where the window manager puts it, while one restored from a
    // workspace keeps the place and size stored there.
    bool FromSearch = false;
    // Whether the histogram draws the expected counts over the bars (the Result menu's
    // "Expected Counts"), on screen, in images and on paper. A choice of the open
    // window: workspaces do not store it, and it shows nothing without expected counts.
    bool ShowExpectedCounts = false;
    // Set by CreateFromBinSet from the bin set's kind and names.
    TDistributionScope Scope;

    // Copies `binSet` into SavedBinSet (its bins, matches and totals, not its names),
    // builds the table rows and the information lines. With no bins the information
    // lines keep their previous text, as there is no mean to show.
    void GetInfoFromBinSet(const TBinSet &binSet,
                           const QString &decimalSeparator = QLocale().decimalPoint());
    const TBinSet &SavedBinSet() const { return FSavedBinSet; }

    // One table row and one bar per bin, in bin order.
    int RowCount() const { return FSavedBinSet.Count(); }
    QString RowLabel(int row) const;       // bin label; column "Position"
    int RowFrequency(int row) const;       // match count; column "Frequency"

    double CalcMedian() const;
    // "Mean: 4 Median: 4"
    const QString &MeanMedianLine() const { return FMeanMedianLine; }
    // "Total Corpus/Results: Matches: 9; Words: 120;"
    const QString &TotalsLine1() const { return FTotalsLine1; }
    // "Sentences: 10; Paragraphs: 3; Sections: 1; Texts: 2"
    const QString &TotalsLine2() const { return FTotalsLine2; }

    // The caption of the concordance window of a row: Title + ", position: " + label.
    QString ConcordanceCaption(int row) const;

    // The clipboard text: "Position" TAB "Frequency", then CR LF and a row's cells joined
    // by TAB for every row; no break after the last row.
    QString CopyText() const;
    // The lines of "Data to File (.csv)": "Position,Frequency", then a row's label and
    // count per line, comma-separated (a label quoted where it needs it, CsvField). The
    // clipboard keeps its TABs: it is pasted into tables, not read as a file.
    QStringList DataFileLines() const;
    // Writes DataFileLines() as a text-lines file (UTF-8 with mark, LF after every
    // line), completely or not at all. Throws FileError.
    void SaveDataFile(const QString &path) const;
    // Appends the caption, then "label,count" per row; nothing is quoted.
    void DataToSrings(QStringList &strings) const;

    // Narrows the window to fit inside the main window's client area, less 30.
    void CheckPosition(int mainClientWidth, int mainClientHeight);

    // Replaces the element's attributes and children: Position.X, Position.Y, Width,
    // Height, WindowState, Title, XAxisTitle, then the child BinSet (TBinSet::ToXml).
    void SaveSettingsToXML(XmlElement &element) const;
    // Restores the state saved above. A maximised state keeps the geometry the document
    // holds; a missing BinSet child gives an empty distribution. The file-name cache
    // element of the workspace must have been loaded first (TMatch::FromXml).
    // Throws ConversionError or XmlError; the document is then left unchanged.
    void LoadSettingsFromXML(XmlElement &element,
                             const QString &decimalSeparator = QLocale().decimalPoint());

private:
    void fillInformationLines(const QString &decimalSeparator);

    TBinSet FSavedBinSet;
    QStringList FRowLabels;
    QString FMeanMedianLine;
    QString FTotalsLine1;
    QString FTotalsLine2;
};
