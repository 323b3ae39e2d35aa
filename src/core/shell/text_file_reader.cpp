/*
 * Turns a file's raw bytes into display text: the leading bytes pick the decoder, and both UTF-16
 * orders share one routine.
 */
#include "core/shell/text_file_reader.h"

#include "core/common/eight_bit_text.h"
#include "core/common/text_lines_file.h"

namespace {
QString decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    QString text;
    // Callers have already matched the two-byte mark, so this is never negative; 5 bytes give (5 -
    // 2) / 2 = 1 unit.
    const qsizetype units = (bytes.size() - 2) / 2;  // an odd last byte is ignored
    text.resize(units);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + 2;
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = data[2 * i];
        const uchar second = data[2 * i + 1];
        // Bytes 41 00 become 0x0041 in little-endian order and 0x4100 in big-endian order.
        text[i] = bigEndian ? QChar(ushort(first << 8 | second)) : QChar(ushort(second << 8 | first));
    }
    return text;
}
} // namespace

QString DecodeTextForDisplay(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes, false);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes, true);
    // The view copies nothing and stays valid because `bytes` outlives the call below.
    const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                                                   : QByteArrayView(bytes);
    return decodeEightBitText(body);
}

QString ReadTextFileForDisplay(const QString &fileName)
{
    return DecodeTextForDisplay(readWholeFile(fileName));
}
