#include "core/indexing/text_decoding.h"

#include <array>

namespace {

// Windows-1252 for the bytes 0x80..0x9F; the five unassigned bytes map to the C1
// control of the same code, as Windows does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

uint byteAt(QStringView text, qsizetype i)
{
    return text[i].unicode() & 0xFF;
}

// Number of bytes of the sequence that `lead` begins and the smallest code point
// it may encode; 0 when `lead` cannot begin a sequence.
int sequenceLength(uint lead, char32_t &minimum)
{
    if (lead >= 0xC2 && lead <= 0xDF) { minimum = 0x80; return 2; }
    if (lead >= 0xE0 && lead <= 0xEF) { minimum = 0x800; return 3; }
    if (lead >= 0xF0 && lead <= 0xF4) { minimum = 0x10000; return 4; }
    return 0;
}

// Decodes the strict UTF-8 sequence (no overlong forms, surrogates or code points
// above U+10FFFF) that begins at `i`; returns its length, or 0 when there is none.
int decodeUtf8Sequence(QStringView bytes, qsizetype i, char32_t &code)
{
    const uint lead = byteAt(bytes, i);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    char32_t minimum = 0;
    const int length = sequenceLength(lead, minimum);
    if (length == 0 || i + length > bytes.size())
        return 0;
    code = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        const uint next = byteAt(bytes, i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// False when the bytes are not valid UTF-8; `out` is then unspecified.
bool decodeUtf8(QStringView bytes, QString &out)
{
    out.resize(0);
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = decodeUtf8Sequence(bytes, i, code);
        if (length == 0)
            return false;
        if (QChar::requiresSurrogates(code)) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(char16_t(code)));
        }
        i += length;
    }
    return true;
}

char16_t cp1252(uint byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? kCp1252High[byte - 0x80] : char16_t(byte);
}

void decodeCp1252(QStringView bytes, QString &out)
{
    out.resize(bytes.size());
    QChar *target = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        target[i] = QChar(cp1252(byteAt(bytes, i)));
}

} // namespace

QStringView decodeEightBit(QStringView scanned, QString &scratch)
{
    if (isAscii(scanned))
        return scanned;
    if (!decodeUtf8(scanned, scratch))
        decodeCp1252(scanned, scratch);
    return scratch;
}

QString decodeEightBitText(QStringView scanned)
{
    QString scratch;
    return decodeEightBit(scanned, scratch).toString();
}

QString eightBitScannerForm(const QString &text)
{
    return QString::fromLatin1(text.toUtf8());
}

char32_t eightBitCodePointAt(QStringView scanned, qsizetype index)
{
    char32_t code = 0;
    if (decodeUtf8Sequence(scanned, index, code) > 0)
        return code;
    return cp1252(byteAt(scanned, index));
}
