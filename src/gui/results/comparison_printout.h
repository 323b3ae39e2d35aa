#pragma once
// The table of a comparison on paper: the header row, then every row of the window's
// table (one per group and bin), as many pages as it takes, the header repeated on each.

class QPainter;
class QPrinter;
class TComparisonDocument;

// Prints the table on `printer`, whose document `painter` has begun; a new page first
// when something was printed before (`newPageFirst`).
void PrintComparisonTable(QPrinter &printer, QPainter &painter, const TComparisonDocument &document,
                          bool newPageFirst);
