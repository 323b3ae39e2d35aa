#pragma once
// Comma-separated values as RFC 4180 quotes them: a field that holds a comma, a double
// quote, a carriage return or a line feed is put between double quotes, with each double
// quote in it doubled; every other field is written as it is. The program's data files
// end each record with a line feed and carry no byte-order mark, so that pandas'
// read_csv and R's read.csv take them as they are.

#include <QString>
#include <QStringList>

#include <optional>

QString CsvField(const QString &text);

// The fields quoted as needed and joined by commas (no line end).
QString CsvRecord(const QStringList &fields);

// A number as data: the shortest decimal text that reads back as the same double;
// empty when there is none.
QString CsvNumber(const std::optional<double> &value);
