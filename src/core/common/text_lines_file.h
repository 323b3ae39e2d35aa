#pragma once
// Plain text files made of lines, as the program writes them (distribution data,
// concordance exports, batch text results, sentence-exception lists): UTF-8 with the
// byte-order mark EF BB BF and a line feed after every line, the last one included.
//
// Files are written completely or not at all: the bytes go to a temporary file beside
// the target, which replaces the target only once everything is written. A failure
// throws FileError and leaves an existing target as it was. A target that is a device
// or a FIFO (/dev/null, /dev/stdout, a pipe) is written to directly, never replaced.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The exact bytes of such a file: the mark, then every line followed by LF.
QByteArray textLinesBytes(const QStringList &lines);

// Writes textLinesBytes(lines) to `path`, replacing the file. Throws FileError
// ("cannot create ...", "cannot open ..." for a device, or "cannot write ...").
void writeTextLinesFile(const QString &path, const QStringList &lines);

// Writes `bytes` to `path` completely or not at all (a device: as far as it takes them).
// Throws FileError with the system's reason.
void writeWholeFile(const QString &path, const QByteArray &bytes);

// Writes every byte to the open handle, going on after a short write; 0 when all went
// out, else the system's error (errno).
int WriteAllBytes(int handle, const QByteArray &bytes) noexcept;

// The whole of `path`. Throws FileError ("cannot open ..." or "cannot read ...").
QByteArray readWholeFile(const QString &path);

// Splits a text into lines at CR LF, a lone CR or a lone LF. A break at the very end
// gives no empty last line; an empty text gives no lines.
QStringList splitTextLines(const QString &text);
