#pragma once
// Reads a whole corpus file as text for the text viewer, by the program's encoding
// rule: FF FE is UTF-16 little-endian, FE FF UTF-16 big-endian (the marks are dropped);
// any other file is UTF-8 when its bytes are valid UTF-8 (a UTF-8 mark is dropped) and
// Windows-1252 otherwise.

#include <QByteArray>
#include <QString>

// Throws FileError ("cannot open <path>: <reason>" / "cannot read ...").
QString ReadTextFileForDisplay(const QString &fileName);

QString DecodeTextForDisplay(const QByteArray &bytes);
