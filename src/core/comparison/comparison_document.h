#pragma once
// TComparisonDocument: everything a comparison window shows and does that needs no
// drawing, for one kind of distribution: the groups' bin sets (its own copies; the
// matches are shared read-only with the searches that found them), the figures of the
// test (ComparisonTable), the bars, the table rows, the data file and the workspace
// state. The window moves these values into its chart, legend and table, and its
// geometry back in before the state is saved.
//
// A document is filled once, from a comparison or from a workspace; its bin sets never
// change afterwards. Only ShowCounts (bars as counts rather than shares) and the
// geometry follow the window.
//
// Workspace element (a child of Forms that loaders without comparisons skip):
//
//   <ComparisonForm Position.X=".." Position.Y=".." Width=".." Height=".." WindowState=".."
//                   Title=".." Grouping=".." Kind=".." ShowCounts="..">
//       <Pattern Text=".."/>                   one per pattern, in order
//       <Group Name=".."><BinSet .../></Group>  one per group, in order (TBinSet::ToXml)
//   </ComparisonForm>

#include "core/comparison/comparison_search.h"
#include "core/comparison/comparison_table.h"
#include "core/settings/window_placement.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TBin;
class XmlElement;

class TComparisonDocument {
public:
    TComparisonDocument() = default;
    TComparisonDocument(const TComparisonDocument &) = delete;
    TComparisonDocument &operator=(const TComparisonDocument &) = delete;

    // One document per kind of the comparison, in its order; none when it was cancelled.
    static std::vector<std::unique_ptr<TComparisonDocument>> CreateFromComparison(const TComparison &comparison);

    QString Title;                  // also the window caption
    QString Grouping;               // ComparisonGroupingText
    QStringList Patterns;
    TWindowPlacement Geometry{0, 0, 760, 480, TWindowPlacement::Normal};
    bool FromSearch = false;        // fitted into the main window when shown first
    bool ShowCounts = false;        // bars as counts; shares otherwise

    // Takes `sets` as the document's groups and computes the figures.
    void SetGroups(TComparisonSets sets);
    const ComparisonTable &Table() const { return FTable; }
    TBinSetKind Kind() const { return FSets.kind; }

    int GroupCount() const { return int(FSets.sets.size()); }
    int BinCount() const { return int(FTable.labels.size()); }
    const QString &GroupName(int group) const;
    const QString &BinLabel(int bin) const;
    const TBin &Bin(int group, int bin) const;

    // The height of a bar: the group's count in the bin, or its share (%).
    double BarValue(int group, int bin) const;
    // How a bar is told by a screen reader: "b, #: 75% (3)" (group, bin label, share, count).
    QString BarName(int group, int bin) const;
    // "Share of the group's matches (%)" or "Frequency".
    QString ValueAxisTitle() const;
    // "% of sentence" or "position of word in sentence", as the distribution window has it.
    QString BinAxisTitle() const;
    // "a: 20 matches, 17198 words, 1162.93 per million words", one per group.
    QStringList GroupLines() const;
    // "chi-square: 0.967; df 2; p 0.617 · Cramer's V: 0.183", or
    // "test: not defined (reason)"; three significant digits.
    QString TestLine() const;

    // Title + ", group: " + name + ", position: " + label.
    QString ConcordanceCaption(int group, int bin) const;

    // The table of the window, one row per group and bin, and the data file:
    //   group,position,observed,share %,expected,adjusted residual
    //   a,0% - 33%,18,90,18.6207,-0.983192
    // with six significant digits in the file (three in the window) and "not defined"
    // where a value is not. A group name with a comma or a quote is quoted in the file.
    static QStringList TableHeaders();
    int RowCount() const { return GroupCount() * BinCount(); }
    QString Cell(int row, int column) const;
    QStringList DataLines() const;
    // Writes DataLines as a text-lines file (UTF-8 with mark, LF after every line),
    // completely or not at all. Throws FileError.
    void SaveDataFile(const QString &path) const;

    // Narrows the window to fit inside the main window's client area, less 30.
    void CheckPosition(int mainClientWidth, int mainClientHeight);

    // The workspace element above; loading reads everything before it changes the
    // document and throws ConversionError or XmlError (the file-name cache of the
    // workspace must have been loaded first).
    void SaveSettingsToXML(XmlElement &element) const;
    void LoadSettingsFromXML(const XmlElement &element);

private:
    QString cellText(int row, int column, int significantDigits, bool quoted) const;

    TComparisonSets FSets;
    ComparisonTable FTable;
};

// What workspaces read from an open comparison, window or headless document.
class TComparisonDocumentAccess {
public:
    virtual ~TComparisonDocumentAccess() = default;
    // The document, its geometry brought up to date with the window (if any).
    virtual TComparisonDocument &comparisonDocument() = 0;
};
