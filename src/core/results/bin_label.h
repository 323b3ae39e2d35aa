#pragma once
// The label of a bin under its bar and in the first column of the distribution table:
//   percentage bin        "0% - 33%"
//   position from begin   "1", "2", ...
//   position from end     "#" for the last, "1#" for the last but one, ...
//   other                 "P"

#include <QString>

class TBin;

QString BinLabel(const TBin &bin);
