#pragma once
// A job whose corpus files are partly gone would run over the rest and write a result
// that silently lacks them. Desktop runs check first and refuse such a job before the
// user's corpus and windows are touched.

#include <QString>
#include <QStringList>

// The corpus files of a job file that do not exist (or are folders), in job order.
// Throws FileError or XmlError when the job file cannot be read.
QStringList MissingJobCorpusFiles(const QString &jobFile);

// Throws FileError naming every missing corpus file of the job; nothing when all exist.
void RequireJobCorpusFiles(const QString &jobFile);
