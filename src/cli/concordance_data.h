#pragma once
// --concordance --format csv|json: the concordance lines of every distribution the search
// opened, oldest first, one record per line (ConcordanceRecords) with the fields
//   pattern,unit,label,file,start,end,left,match,right
// as CSV (a header, then one record a line, RFC 4180 quoting) or as one JSON document
// {"pattern": P, "concordance": [{...}, ...]}.

#include <QByteArray>
#include <QString>

class TChldForms;

QByteArray ConcordanceCsvDocument(const TChldForms &registry, const QString &pattern);
QByteArray ConcordanceJsonDocument(const TChldForms &registry, const QString &pattern);
