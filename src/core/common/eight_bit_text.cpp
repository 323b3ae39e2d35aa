#include "core/common/eight_bit_text.h"


namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves
// undefined map to the C1 controls of the same value, as the system's converter does.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr int kMaxUtf8Length = 4;

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length a lead byte announces; 0 for a byte that cannot start a character.
int sequenceLength(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0)
        return 2;
    if ((b & 0xF0) == 0xE0)
        return 3;
    if ((b & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Where the character holding the byte at `edge` starts, looking back at most three
// bytes; `edge` itself when it starts a character or no lead byte is near.
qsizetype characterStart(QByteArrayView text, qsizetype edge)
{
    for (qsizetype at = edge; at >= 0 && edge - at < kMaxUtf8Length; --at) {
        if (!isContinuationByte(text[at]))
            return at;
    }
    return edge;
}

struct Utf8Edges {
    qsizetype checkBegin, checkEnd;   // the bytes whose validity decides
    qsizetype keepBegin, keepEnd;     // the bytes decoded when they are valid
};

Utf8Edges findUtf8Edges(QByteArrayView text, qsizetype begin, qsizetype end)
{
    Utf8Edges edges{begin, end, begin, end};
    if (begin < end && isContinuationByte(text[begin])) {
        edges.checkBegin = characterStart(text, begin);
        if (edges.checkBegin < begin) {
            edges.keepBegin = begin;
            while (edges.keepBegin < end && isContinuationByte(text[edges.keepBegin]))
                ++edges.keepBegin;
        }
    }
    if (begin < end) {
        const qsizetype lastStart = characterStart(text, end - 1);
        const qsizetype lastEnd = lastStart + sequenceLength(text[lastStart]);
        if (lastEnd > end) {
            edges.checkEnd = qMin(lastEnd, text.size());
            edges.keepEnd = qMax(lastStart, edges.keepBegin);
        }
    }
    return edges;
}

// The length of the sequence that `lead` begins and the smallest code point it may
// encode (shorter forms are overlong); 0 when `lead` cannot begin a sequence.
int multiByteLength(uchar lead, char32_t &minimum)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        minimum = 0x80;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        minimum = 0x800;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        minimum = 0x10000;
        return 4;
    }
    return 0;
}

// False when the bytes are not valid UTF-8; `out` is then unspecified.
bool decodeUtf8(QByteArrayView bytes, QString &out)
{
    out.resize(0);
    while (!bytes.isEmpty()) {
        char32_t code = 0;
        const int length = decodeUtf8Sequence(bytes, code);
        if (length == 0)
            return false;
        if (QChar::requiresSurrogates(code)) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(char16_t(code)));
        }
        bytes = bytes.sliced(length);
    }
    return true;
}

void decodeWindows1252(QByteArrayView bytes, QString &out)
{
    out.resize(bytes.size());
    QChar *target = out.data();
    for (const char byte : bytes)
        *target++ = windows1252Char(static_cast<uchar>(byte));
}

}  // namespace

int decodeUtf8Sequence(QByteArrayView bytes, char32_t &code)
{
    if (bytes.isEmpty())
        return 0;
    const auto lead = static_cast<uchar>(bytes[0]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    char32_t minimum = 0;
    const int length = multiByteLength(lead, minimum);
    if (length == 0 || length > bytes.size())
        return 0;
    code = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        if (!isContinuationByte(bytes[k]))
            return 0;
        code = (code << 6) | (static_cast<uchar>(bytes[k]) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        char32_t code = 0;
        const int length = decodeUtf8Sequence(bytes, code);
        if (length == 0)
            return false;
        bytes = bytes.sliced(length);
    }
    return true;
}

QChar windows1252Char(uchar byte)
{
    return QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text;
    decodeWindows1252(bytes, text);
    return text;
}

QString decodeEightBitText(QByteArrayView bytes)
{
    QString text;
    decodeEightBitText(bytes, text);
    return text;
}

void decodeEightBitText(QByteArrayView bytes, QString &out)
{
    if (!decodeUtf8(bytes, out))
        decodeWindows1252(bytes, out);
}

char32_t eightBitCodePointAt(QByteArrayView bytes, qsizetype index)
{
    char32_t code = 0;
    if (decodeUtf8Sequence(bytes.sliced(index), code) > 0)
        return code;
    return windows1252Char(static_cast<uchar>(bytes[index])).unicode();
}

QStringList decodeEightBitPieces(QByteArrayView text, const QList<qsizetype> &bounds)
{
    QStringList pieces;
    if (bounds.size() < 2)
        return pieces;
    const Utf8Edges edges = findUtf8Edges(text, bounds.front(), bounds.back());
    const bool utf8 = isValidUtf8(text.sliced(edges.checkBegin, edges.checkEnd - edges.checkBegin));
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        if (!utf8) {
            pieces.append(decodeWindows1252(text.sliced(bounds[i], bounds[i + 1] - bounds[i])));
            continue;
        }
        const qsizetype from = qBound(edges.keepBegin, bounds[i], edges.keepEnd);
        const qsizetype to = qBound(edges.keepBegin, bounds[i + 1], edges.keepEnd);
        pieces.append(QString::fromUtf8(text.sliced(from, to - from)));
    }
    return pieces;
}
