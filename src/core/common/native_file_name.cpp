/*
 * Converts names with a UTF-8 decoder and encoder of its own, since the escapes need exact control
 * over which bytes count as valid. FileNameFromNative and NativeFileName must stay mirror images:
 * a change to what one accepts or escapes breaks the round trip unless the other follows.
 * HasEscapedBytes and DisplayFileName share one walk over the escapes, and like the encoder it
 * steps over surrogate pairs first.
 */
#include "core/common/native_file_name.h"

namespace {

// Added to a raw byte, this gives its escape: 0xE9 becomes 0xDCE9, and subtracting it gives 0xE9
// back.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` (the table of well-formed byte
// sequences: no overlong forms, no surrogates, nothing past U+10FFFF), or 0.
int validSequenceLength(const unsigned char *at, qsizetype left)
{
    const unsigned char lead = at[0];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range rules out overlong forms after E0 and surrogates after ED.
        // Without the ED limit, the bytes ED B3 A9 would decode to U+DCE9 and go back to the
        // system as the single byte E9.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length is compared first, so at[1] is not read past the end of the name.
    if (left < length || at[1] < low || at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (!isContinuation(at[i]))
            return 0;
    }
    return length;
}

char32_t decodeSequence(const unsigned char *at, int length)
{
    // Indexed by sequence length, 2 to 4. For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
    static constexpr unsigned char leadMask[] = { 0, 0, 0x1F, 0x0F, 0x07 };
    char32_t code = at[0] & leadMask[length];
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (at[i] & 0x3F);
    return code;
}

void appendUtf8(QByteArray &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

bool isEscape(char16_t unit)
{
    return unit >= kFirstEscape && unit <= kLastEscape;
}

// A surrogate pair starts at `i`: one character, whatever range its low half is in.
bool pairAt(const QString &name, qsizetype i)
{
    // U+1F4E9 is stored as D83D DCE9, and its low half alone would pass isEscape, so callers test
    // for a pair before they test for an escape.
    return name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
}

// The indexes of the escaped bytes of `name`, in order, given to `visit`; false from
// `visit` stops the walk.
template <typename Visit> void forEachEscape(const QString &name, Visit visit)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (pairAt(name, i))
            ++i;
        else if (isEscape(name.at(i).unicode()) && !visit(i))
            return;
    }
}

} // namespace

QString FileNameFromNative(QByteArrayView native)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(native.data());
    const qsizetype size = native.size();
    QString name;
    // One unit per byte is enough: even a four-byte sequence yields only two units.
    name.reserve(size);
    for (qsizetype i = 0; i < size;) {
        if (bytes[i] < 0x80) {
            name += QChar(bytes[i++]);
            continue;
        }
        const int length = validSequenceLength(bytes + i, size - i);
        if (length == 0) {
            // Only the one byte is escaped and decoding resumes at the next, so E2 82 followed by
            // "A" gives U+DCE2, U+DC82 and "A".
            name += QChar(char16_t(kEscapeBase + bytes[i++]));
            continue;
        }
        const char32_t code = decodeSequence(bytes + i, length);
        name += QString::fromUcs4(&code, 1);
        i += length;
    }
    return name;
}

QByteArray NativeFileName(const QString &name)
{
    QByteArray native;
    native.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (pairAt(name, i)) {
            appendUtf8(native, QChar::surrogateToUcs4(unit, name.at(i + 1).unicode()));
            ++i;
        } else if (isEscape(unit)) {
            native += char(unit - kEscapeBase);
        } else {
            appendUtf8(native, QChar::isSurrogate(unit) ? kReplacement : char32_t(unit));
        }
    }
    return native;
}

bool HasEscapedBytes(const QString &name)
{
    bool found = false;
    // The assignment yields true and its negation stops the walk at the first escape.
    forEachEscape(name, [&](qsizetype) { return !(found = true); });
    return found;
}

QString DisplayFileName(const QString &name)
{
    QString shown = name;
    forEachEscape(name, [&](qsizetype i) {
        // One unit replaces one unit, so indexes found in `name` stay right for `shown`.
        shown[i] = QChar(char16_t(kReplacement));
        return true;
    });
    return shown;
}
