#pragma once
// How a distribution window shares out a small or tiled window: the histogram gets the
// room first. The table takes no more than its columns need (a third of the window at
// most, the design width when there is room for it), and the information lines above
// the histogram scroll rather than push it out of sight. So every bar stays in view
// down to the smallest tile; only a window smaller than the histogram's minimum
// scrolls. All sizes in pixels.

// The least room the histogram of `binCount` bins takes to show every bar with its
// axes: wide enough for a bar of a few pixels per bin (up to a limit, past which bars
// cannot all be told apart in any window), high enough for a plot under the axis texts.
struct TChartMinimum {
    int Width = 0;
    int Height = 0;
};
TChartMinimum HistogramMinimumSize(int binCount);

// The widths of the histogram's pane and the table's pane in a splitter `width` wide
// (the handle already taken off). `tableColumnsWidth` is what the table's columns need
// to show their headers and cells whole; `designWidth` the table's width when there is
// room. The table gets a third of the width, at least its columns and at most the
// design width, but never more than what leaves the histogram its minimum; it keeps
// `tableMinimum` however small the window.
struct TResultsPaneWidths {
    int Chart = 0;
    int Table = 0;
};
TResultsPaneWidths ResultsPaneWidths(int width, int tableColumnsWidth, int designWidth, int chartMinimumWidth,
                                     int tableMinimum = 20);

// The widths of the table's two columns in a table `width` wide. At the design width
// and wider they are the usual shares (ResultsTableColumnWidth);
// narrower, each takes what its header and cells need (`needed0`, `needed1`) and the two
// share what is left 60 : 40, so that "Frequency" is never cut while there is room.
struct TTableColumnWidths {
    int Position = 0;
    int Frequency = 0;
};
TTableColumnWidths ResultsTableColumnWidths(int width, int designWidth, int needed0, int needed1);

// The height of the information lines above the histogram in an area `areaHeight`
// high: all of them (`informationHeight`) while they take at most two fifths of the
// area and leave the histogram its minimum, else as much as that allows, but always at
// least one line (`lineHeight`); the lines then scroll.
int InformationLinesHeight(int areaHeight, int informationHeight, int chartMinimumHeight, int lineHeight);
