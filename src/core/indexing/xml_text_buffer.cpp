/*
 * Keeps text as UTF-16 units beside a parallel list of file spans, one span for each unit.
 * Appending first treats the input as literal, giving each character its own bytes, and corrects
 * the spans afterwards if the byte counts disagree. Whatever adds or removes units must do the
 * same to both lists, or positions shift.
 */
#include "core/indexing/xml_text_buffer.h"

#include "core/indexing/xml_utf8.h"

#include <algorithm>

namespace {

bool isXmlSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Input bytes that a code point took when it stood in the file as written.
int inputBytes(XmlInputEncoding encoding, char32_t codePoint, int utf8Bytes)
{
    switch (encoding) {
    case XmlInputEncoding::Utf8:
        return utf8Bytes;
    case XmlInputEncoding::Utf16:
        return codePoint > 0xFFFF ? 4 : 2;
    case XmlInputEncoding::SingleByte:
        return 1;
    }
    return utf8Bytes;
}

} // namespace

void XmlTextBuffer::appendChar(char16_t unit, qint64 first, qint64 last)
{
    FText.push_back(unit);
    FSpans.push_back({first, last});
}

void XmlTextBuffer::append(const char *data, int length, qint64 byteOffset, qint64 byteCount,
                           const XmlPositionMap &map)
{
    const size_t firstNew = FText.size();
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + length;
    qint64 at = byteOffset;
    while (p < end) {
        char32_t codePoint = 0;
        const int utf8Bytes = decodeUtf8CodePoint(p, codePoint);
        p += utf8Bytes;
        const int bytes = inputBytes(map.encoding(), codePoint, utf8Bytes);
        if (codePoint <= 0xFFFF) {
            appendChar(char16_t(codePoint), map.position(at), map.lastPosition(at, bytes));
        } else {
            // A surrogate pair: in a UTF-16 file each half is a unit of its own.
            const char16_t high = QChar::highSurrogate(codePoint);
            const char16_t low = QChar::lowSurrogate(codePoint);
            // A pair at byte 100 of a UTF-16 file gives the high half bytes 100 to 101 and the low
            // half 102 to 103. In UTF-8 the offset is 0, so both halves cover bytes 100 to 103.
            const int half = map.encoding() == XmlInputEncoding::Utf16 ? 2 : 0;
            appendChar(high, map.position(at), map.lastPosition(at, bytes - half));
            appendChar(low, map.position(at + half), map.lastPosition(at, bytes));
        }
        FWhitespaceOnly = FWhitespaceOnly && isXmlSpace(codePoint);
        at += bytes;
    }
    // For "&amp;" the loop advances 1 byte while byteCount is 5, so the new units are given the
    // whole reference as their span.
    if (at - byteOffset == byteCount)
        return;
    // Not literal text: the characters came from a reference or a CR LF pair.
    const XmlCharSpan whole{map.position(byteOffset), map.lastPosition(byteOffset, byteCount)};
    for (size_t i = firstNew; i < FSpans.size(); ++i)
        FSpans[i] = whole;
}

void XmlTextBuffer::clear()
{
    FText.clear();
    FSpans.clear();
    FWhitespaceOnly = true;
}

void XmlTextBuffer::discardFront(int count)
{
    // A negative count drops nothing and one beyond the end empties the buffer. FWhitespaceOnly
    // stays as it is, so it still reflects the dropped characters.
    const auto n = std::min(size_t(std::max(count, 0)), FText.size());
    FText.erase(FText.begin(), FText.begin() + qsizetype(n));
    FSpans.erase(FSpans.begin(), FSpans.begin() + qsizetype(n));
}
