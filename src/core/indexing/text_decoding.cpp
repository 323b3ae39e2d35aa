/*
 * Takes scanner-form text back to its bytes and has them decoded, and puts settings texts into
 * that form. ASCII text skips the decoding, as it reads the same either way.
 */
#include "core/indexing/text_decoding.h"

#include "core/common/eight_bit_text.h"

#include <QVarLengthArray>
#include <algorithm>

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The bytes of scanner-form text. Words are short, so they stay on the stack.
using ScannedBytes = QVarLengthArray<char, 256>;

void toBytes(QStringView scanned, ScannedBytes &bytes)
{
    bytes.resize(scanned.size());
    for (qsizetype i = 0; i < scanned.size(); ++i)
        bytes[i] = char(scanned[i].unicode() & 0xFF);
}

} // namespace

QStringView decodeEightBit(QStringView scanned, QString &scratch)
{
    if (isAscii(scanned))
        return scanned;
    ScannedBytes bytes;
    toBytes(scanned, bytes);
    decodeEightBitText(QByteArrayView(bytes.constData(), bytes.size()), scratch);
    return scratch;
}

QString decodeEightBitText(QStringView scanned)
{
    QString scratch;
    // The view may point into the local scratch, so it is copied before that goes away.
    return decodeEightBit(scanned, scratch).toString();
}

QString eightBitScannerForm(const QString &text)
{
    // The result can be longer than the text: 'é' becomes two characters, 0xC3 and 0xA9.
    return QString::fromLatin1(text.toUtf8());
}

char32_t eightBitCodePointAt(QStringView scanned, qsizetype index)
{
    // A UTF-8 sequence is at most four bytes long.
    ScannedBytes bytes;
    // Near the end of the text fewer than four characters are taken; index must not lie beyond the
    // end.
    toBytes(scanned.sliced(index, std::min<qsizetype>(4, scanned.size() - index)), bytes);
    return eightBitCodePointAt(QByteArrayView(bytes.constData(), bytes.size()), 0);
}
