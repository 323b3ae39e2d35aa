/*
 * Turns UTF-8 into UTF-16, with the lead byte alone deciding how many bytes a character takes.
 * Continuation bytes are not checked, so the input must hold whole, valid sequences.
 */
#include "core/indexing/xml_utf8.h"

#include <cstring>

int decodeUtf8CodePoint(const unsigned char *p, char32_t &codePoint)
{
    if (p[0] < 0x80) {
        codePoint = p[0];
        return 1;
    }
    if (p[0] < 0xE0) {
        // The bytes C3 A9 give (3 << 6) | 0x29, which is 0xE9.
        codePoint = (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (p[0] < 0xF0) {
        codePoint = (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        return 3;
    }
    codePoint = (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
                (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    return 4;
}

void assignUtf8(QString &target, const char *utf8)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    const size_t length = std::strlen(utf8);
    target.resize(qsizetype(length));   // at least as many units as bytes are needed
    QChar *out = target.data();
    const auto *end = p + length;
    while (p < end) {
        char32_t codePoint = 0;
        p += decodeUtf8CodePoint(p, codePoint);
        if (codePoint > 0xFFFF) {
            *out++ = QChar(QChar::highSurrogate(codePoint));
            *out++ = QChar(QChar::lowSurrogate(codePoint));
        } else {
            *out++ = QChar(char16_t(codePoint));
        }
    }
    // Cuts the unused tail: a two-byte character fills one unit, and a four-byte one fills two.
    target.resize(out - target.constData());
}
