#pragma once
// The encoding rule for 8-bit corpus files. Such files are scanned one byte per
// character (the scanner form: character code = byte value), so that positions stay
// byte numbers. Text that leaves the scanner - words, parts of speech, section names -
// is decoded as UTF-8 when its bytes are valid UTF-8 and byte by byte as
// Windows-1252 otherwise. Settings texts that are looked for in the scanned text
// (markers, tags, the section pattern) are put into the scanner form first: their
// UTF-8 bytes, one character each.

#include <QString>
#include <QStringView>

// Decodes scanner-form text by the rule above. ASCII text is returned as it stands;
// other text is decoded into `scratch`, whose storage is reused from call to call,
// and the result views it.
QStringView decodeEightBit(QStringView scanned, QString &scratch);

// The same, as a new string.
QString decodeEightBitText(QStringView scanned);

// A settings text in the scanner form of 8-bit files.
QString eightBitScannerForm(const QString &text);

// The character at 0-based `index` of scanner-form text, decoded by the rule above:
// a valid UTF-8 sequence starting there gives its code point, any other byte its
// Windows-1252 character.
char32_t eightBitCodePointAt(QStringView scanned, qsizetype index);
