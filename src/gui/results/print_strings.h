#pragma once
// Printing a list of lines (a concordance's Print) with a font, margins and a number of
// lines per inch; the layout is LayOutPrintedLines. A line wider than the text
// rectangle is cut at its right edge.

#include "core/results/line_print_layout.h"

#include <QStringList>

class QFont;
class QPrinter;

// Prints `lines` on `printer` as one document and returns the number of pages. The
// document is ended also when drawing fails. Throws FileError when the printer does
// not start (a printer that is gone, an output file that cannot be written).
int PrintStrings(QPrinter &printer, const QStringList &lines, const QFont &font, const TPrintMargins &margins,
                 int linesPerInch);
