#pragma once
// The system calls for a file named in the program's form (native_file_name.h): each
// passes the name's exact bytes, so a name that is not valid UTF-8 opens the file it
// names. Every file the user names (corpus files, settings, jobs, workspaces, outputs)
// is examined and opened through these rather than through QFileInfo or QFile's own
// open, which would re-encode the name. Nothing here throws; a failure gives the
// system's reason (strerror) for the caller's message.

#include <QFile>
#include <QString>
#include <QUrl>

#include <sys/stat.h>

// The system's words for `error` (an errno value).
QString SystemReason(int error);

// stat(2) of the named file, links followed; false with errno set when it fails.
bool NativeFileStatus(const QString &name, struct stat &status);

// True when the name is a regular file (links followed).
bool IsNativeRegularFile(const QString &name);

// True when something of that name exists (links followed).
bool NativeFileExists(const QString &name);

// Opens the named file with open(2) and gives the descriptor to `file`, which closes it
// with close(). `mode` is ReadOnly, or WriteOnly (created or truncated), with Unbuffered
// passed on. Empty on success, else the system's reason; `file` is then not open.
QString OpenNativeFile(QFile &file, const QString &name, QIODevice::OpenMode mode);

// The absolute form of `name` with "." and ".." taken out, made from the current
// folder when `name` is relative; the file need not exist.
QString AbsoluteNativePath(const QString &name);

// realpath(3) of `name` (links, "." and ".." resolved), or empty when the file cannot
// be reached.
QString CanonicalNativePath(const QString &name);

// The canonical path when there is one, else AbsoluteNativePath: the one name of a
// file however it was reached.
QString CanonicalOrAbsolutePath(const QString &name);

// The file that a name decoded by Qt stands for. Qt's file dialogs (and dropped URLs)
// give each byte that is not UTF-8 as U+FFFD, a name no file has; each part of an
// absolute path that names nothing and holds U+FFFD is replaced by the one entry of its
// folder that DisplayFileName shows alike. Any other name, and one that two entries
// would fit, comes back as it is (it then fails to open, naming the file as shown).
QString FileNameShownAs(const QString &shown);

// The local file a file: URL names (empty for any other URL), by the bytes its path's
// escapes stand for: QUrl::toLocalFile decodes them as UTF-8, making U+FFFD of any
// other byte, where a desktop's own file dialog gives "%E9" for the byte E9. Then
// FileNameShownAs, for a dialog that had lost the bytes before it made the URL.
QString FileNameOfUrl(const QUrl &url);
