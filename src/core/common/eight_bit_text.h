#pragma once
// Decoding of text taken from 8-bit corpus files. Such files carry no mark of their
// encoding, so a text is read as UTF-8 when its bytes are valid UTF-8 and byte by byte
// as Windows-1252 otherwise.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Strict UTF-8: overlong forms, surrogates and code points above U+10FFFF are invalid.
bool isValidUtf8(QByteArrayView bytes);
// The strict UTF-8 sequence at the start of `bytes`: its length (1 to 4) with its
// code point in `code`, or 0 when `bytes` do not begin with one.
int decodeUtf8Sequence(QByteArrayView bytes, char32_t &code);
// The Windows-1252 character of one byte.
QChar windows1252Char(uchar byte);
QString decodeWindows1252(QByteArrayView bytes);
// UTF-8 when valid, else Windows-1252.
QString decodeEightBitText(QByteArrayView bytes);
// The same into `out`, whose storage is reused from call to call.
void decodeEightBitText(QByteArrayView bytes, QString &out);
// The character at `index`: the code point of a valid UTF-8 sequence beginning there,
// else the Windows-1252 character of that byte.
char32_t eightBitCodePointAt(QByteArrayView bytes, qsizetype index);

// Decodes adjacent pieces cut out of an 8-bit file at byte positions (the context
// before a match, the match, the context after it). Piece i is text[bounds[i],
// bounds[i + 1]); the bytes of `text` before bounds.front() and after bounds.back() are
// up to three bytes of the file around the pieces, so that a UTF-8 character cut in two
// at an outer edge can be told from bytes that are simply not UTF-8.
//
// All pieces are decoded by one rule, so that they never disagree: as UTF-8 when the
// pieces, widened to whole characters at their outer edges, are valid UTF-8 (a
// character cut in two at an outer edge is then left out of its piece), and as
// Windows-1252 otherwise. `bounds` must be ascending and lie within `text`.
QStringList decodeEightBitPieces(QByteArrayView text, const QList<qsizetype> &bounds);
