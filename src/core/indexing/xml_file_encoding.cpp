/*
 * Chooses the decoding from the first three bytes or, when they hold no mark, from a pass over the
 * file that stops at the first invalid UTF-8. The name told to expat and the position map describe
 * the same encoding, so they must change together. Windows-1252 is not built into expat, so a
 * handler supplies its table and must be set on the parser before parsing starts.
 */
#include "core/indexing/xml_file_encoding.h"

#include "core/common/errors.h"
#include "core/common/eight_bit_text.h"

#include <QFile>
#include <QStringDecoder>
#include <expat.h>
#include <vector>

namespace {

constexpr const char *kWindows1252 = "WINDOWS-1252";
constexpr qint64 kScanBlockBytes = 256 * 1024;

[[noreturn]] void throwReadError(QFile &file, const QString &path)
{
    throw FileError::cannot(QStringLiteral("read"), path, file.errorString());
}

// Reads the whole file through a stateful decoder, so that a character split between
// two blocks is judged whole.
bool isValidUtf8File(QFile &file, const QString &path)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // A small file needs no full-sized block: the scratch space is zeroed when made.
    const qint64 blockBytes = qBound<qint64>(1, file.size(), kScanBlockBytes);
    // An empty file still gets a one-byte block; its first read returns 0.
    QByteArray block(blockBytes, Qt::Uninitialized);
    std::vector<QChar> scratch(size_t(decoder.requiredSpace(blockBytes)));
    for (;;) {
        const qint64 n = file.read(block.data(), blockBytes);
        if (n < 0)
            throwReadError(file, path);
        if (n == 0)
            break;
        // The decoded characters are overwritten by each block; only the decoder's error state
        // matters.
        decoder.appendToBuffer(scratch.data(), QByteArrayView(block.constData(), n));
        if (decoder.hasError())
            return false;
    }
    // A character cut off by the end of the file leaves the decoder waiting for more.
    decoder.appendToBuffer(scratch.data(), QByteArrayView());
    return !decoder.hasError() && file.atEnd();
}

int XMLCALL windows1252Handler(void *, const XML_Char *name, XML_Encoding *info)
{
    // Any other name is turned down, which expat reports as an unknown encoding.
    if (qstrcmp(name, kWindows1252) != 0)
        return XML_STATUS_ERROR;
    char bytes[256];
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    const QString characters = decodeWindows1252(QByteArrayView(bytes, 256));
    for (int b = 0; b < 256; ++b)
        info->map[b] = characters[b].unicode();
    info->data = nullptr;
    // No map entry is negative, so expat meets no multi-byte sequence that would need a convert
    // function.
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

} // namespace

XmlFileEncoding detectXmlFileEncoding(QFile &file, const QString &path)
{
    char mark[3] = {0, 0, 0};
    const qint64 n = file.read(mark, 3);
    if (n < 0)
        throwReadError(file, path);
    XmlFileEncoding encoding;
    // Where char is signed, 0xFF would compare as -1 without the cast. Bytes past the end of a
    // short file count as 0, which occurs in no mark.
    const auto byte = [&](int i) { return i < n ? static_cast<unsigned char>(mark[i]) : 0; };
    if ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)) {
        encoding.expatName = "UTF-16";
        encoding.positions = XmlPositionMap(true, XmlInputEncoding::Utf16);
        encoding.fileIsUnicode = true;
        encoding.bigEndianMark = byte(0) == 0xFE;
    } else if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        // expatName keeps its default, UTF-8, and the file is not read through.
        encoding.positions = XmlPositionMap(false, XmlInputEncoding::Utf8);
    } else {
        // The three bytes already read are ordinary text here, so the check must include them.
        file.seek(0);
        const bool utf8 = isValidUtf8File(file, path);
        encoding.expatName = utf8 ? "UTF-8" : kWindows1252;
        encoding.positions =
            XmlPositionMap(false, utf8 ? XmlInputEncoding::Utf8 : XmlInputEncoding::SingleByte);
    }
    // The validity pass may have stopped anywhere, and the caller reads from the current position.
    if (!file.seek(0))
        throwReadError(file, path);
    return encoding;
}

void allowWindows1252(XML_ParserStruct *parser)
{
    XML_SetUnknownEncodingHandler(parser, windows1252Handler, nullptr);
}
