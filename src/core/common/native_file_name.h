#pragma once
// File names as the operating system has them (bytes) and as the program holds them
// (QString), converted without loss.
//
// A Linux file name is any string of bytes; Qt decodes names as UTF-8 and turns each
// byte that is not part of valid UTF-8 into U+FFFD, so such a file could never be
// opened again by the name Qt gives. Here each such byte b (0x80..0xFF) becomes the
// lone low surrogate U+DC00 + b (U+DC80..U+DCFF) instead, and turns back into b when
// the name goes to the system. Valid UTF-8 never decodes to a lone surrogate (UTF-8
// cannot encode surrogates), so the escapes mean only bytes, every name round-trips
// byte for byte, and a valid UTF-8 name is the very QString Qt would have made.
//
// Such a name must reach the system only through NativeFileName (or native_file.h,
// which does it): any Qt call that takes a file name re-encodes it as UTF-8 and would
// name another file. Users see DisplayFileName: each escape as U+FFFD.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program's form of the bytes `native`, as described above.
QString FileNameFromNative(QByteArrayView native);

// The bytes for the system: UTF-8 with each escape back as its byte. A lone surrogate
// that is no escape (never made by FileNameFromNative) goes out as U+FFFD.
QByteArray NativeFileName(const QString &name);

// True when `name` holds an escaped byte, so that Qt's own file calls would miss it.
bool HasEscapedBytes(const QString &name);

// `name` for messages and windows: each escaped byte as U+FFFD.
QString DisplayFileName(const QString &name);
