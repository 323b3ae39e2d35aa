#pragma once
// --files-from FILE: the corpus files named in FILE, or on standard input for "-", one
// path per line. Line ends may be LF or CR LF; empty lines are skipped, and a path is
// taken as it stands otherwise (spaces included), so any name a file can have but a line
// break can be given; bytes that are not UTF-8 are kept (native_file_name.h).

#include <QString>
#include <QStringList>

// Throws FileError when FILE cannot be read.
QStringList ReadFilesFrom(const QString &from);
