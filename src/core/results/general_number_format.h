#pragma once
// The number form of the mean and median line of a distribution: general format with
// three significant digits. Trailing zeros and a trailing decimal separator are dropped;
// a number whose integer part needs more than three digits, or that is below 0.00001
// but not 0, is written in scientific notation with at least three exponent digits:
//   4 -> "4", 10/3 -> "3.33", 1.5 -> "1.5", 1234.5 -> "1.23E+003", 0.0000012 -> "1.2E-006".

#include <QString>

// `decimalSeparator` is the user's locale's (QLocale().decimalPoint() in the program).
// Infinity and NaN have no such form; they throw ConversionError.
QString FormatGeneral3(double value, const QString &decimalSeparator);
