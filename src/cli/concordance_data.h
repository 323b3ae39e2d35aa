#pragma once
// --concordance --format csv|json: the concordance lines of every distribution the search
// opened, oldest first, one record per line (ConcordanceRecords) with the fields
//   pattern,unit,label,file,start,end,left,match,right
// as CSV (a header, then one record a line, RFC 4180 quoting) or as one JSON document
// {"pattern": P, "concordance": [{...}, ...]}.
// The messages of files whose lines are empty (they could not be read) are added to
// `unreadable`, each once.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TChldForms;

QByteArray ConcordanceCsvDocument(const TChldForms &registry, const QString &pattern, QStringList &unreadable);
QByteArray ConcordanceJsonDocument(const TChldForms &registry, const QString &pattern, QStringList &unreadable);
