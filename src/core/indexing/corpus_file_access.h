#pragma once
// Whether a path can be read as a corpus file, and if not why, in words the user can
// act on. Checked before anything is changed for the file (loading a corpus, opening a
// workspace, a command-line run), so that the real reason is told, and so that a FIFO
// or a device is never opened to be read as text: it could keep the program waiting.

#include <QString>
#include <QStringList>

// Empty when `path` names a regular file (links followed) that can be opened for
// reading; else the reason: the system's ("No such file or directory", "Permission
// denied") or "it is not a regular file" (a folder, FIFO, device or socket).
QString CorpusFileProblem(const QString &path);

// Throws FileError "cannot open <path>: <CorpusFileProblem>" when there is a problem.
void RequireCorpusFile(const QString &path);

// "<path>: <reason>" for each of `paths` that cannot be read, in their order.
QStringList UnreadableCorpusFiles(const QStringList &paths);
