/*
 * Reads a file through a window of UTF-16 units that moves forward while keeping its tail, so text
 * crossing a chunk border stays in one piece. The constructor opens the file and detects the
 * encoding, init places and fills the window, and each slide moves it on until the last chunk is
 * in. Files without a UTF-16 mark are widened byte by byte, so a position in the text is also a
 * byte offset. init must run before slide and the reports, because it sets the file position,
 * FBufStart and the progress range.
 */
#include "core/indexing/chunk_reader.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/progress.h"

#include <QSysInfo>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

ChunkReader::ChunkReader(const QString &fileName, ProgressSink *progress)
    : FFileName(fileName), FProgress(progress)
{
    // Only regular files: a pipe would block the open, a device might never end.
    struct stat status {};
    // A failed status query is not reported here; the open that follows then supplies the reason.
    if (NativeFileStatus(fileName, status) && !S_ISREG(status.st_mode))
        throw FileError::cannot(QStringLiteral("open"), fileName,
                                S_ISDIR(status.st_mode) ? QStringLiteral("Is a directory")
                                                        : QStringLiteral("not a regular file"));
    if (const QString reason = OpenNativeFile(FFile, fileName, QIODevice::ReadOnly | QIODevice::Unbuffered);
        !reason.isEmpty())
        throw FileError::cannot(QStringLiteral("open"), fileName, reason);
    char head[3] = {0, 0, 0};
    const qint64 got = FFile.read(head, 3);
    if (got < 0)
        throw FileError::cannot(QStringLiteral("read"), fileName, FFile.errorString());
    // The cast matters where char is signed: 0xFF would otherwise compare as -1 and no mark would
    // match.
    const auto byte = [&](int i) { return static_cast<unsigned char>(head[i]); };
    // The length tests keep the zeros of a shorter file's unread bytes out of the decision. A
    // UTF-8 mark does not set FUnicode; such a file is still read as single bytes.
    FUnicode = got >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF));
    FBigEndian = FUnicode && byte(0) == 0xFE;
    FUtf8Bom = got == 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
    FBuf.resize(kBufferChars);
    // Two bytes for each character, enough for filling the whole window from UTF-16.
    FRaw.resize(2 * kBufferChars);
}

void ChunkReader::init(qint64 start)
{
    FLastChunk = false;
    // `start` counts the characters to skip, while FBufStart is the 1-based position of the
    // window's first character. For start 10 it is 11, and the seek goes to byte 22 in UTF-16
    // (past the 2-byte mark) or byte 10 otherwise. A negative start means the beginning.
    FBufStart = start >= 0 ? start + 1 : 1;
    const qint64 firstCharByte = FUnicode ? 2 + 2 * (FBufStart - 1) : FBufStart - 1;
    if (!FFile.seek(firstCharByte))
        throw FileError::cannot(QStringLiteral("read"), FFileName, FFile.errorString());
    if (FProgress) {
        const qint64 size = FFile.size();
        // In characters, less the mark: 202 or 203 bytes of UTF-16 both give 100.
        FProgressMax = FUnicode ? double(size / 2 - 1) : double(size);
        FProgress->setTextRange(0, FProgressMax);
        reportPosition();
    }
    FLength = fill(0, kBufferChars);
    // A short fill is the only sign of the end. A file that exactly fills the window is not yet
    // marked as ended; the next slide reads 0 characters and sets the flag.
    FLastChunk = FLength < kBufferChars;
}

int ChunkReader::slide()
{
    // Returning 0 leaves the window untouched. Otherwise the result is how far the kept text
    // moved, so a character at index i is now at i - kSlideChars, even if nothing new arrived.
    if (FLastChunk)
        return 0;
    QChar *buf = FBuf.data();
    // The kept tail goes to the front before fill writes behind it. memmove allows the two ranges
    // to overlap, and kSlideChars + kKeptChars must not exceed the buffer.
    std::memmove(buf, buf + kSlideChars, kKeptChars * sizeof(QChar));
    FBufStart += kSlideChars;
    const int arrived = fill(kKeptChars, kSlideChars);
    FLength = kKeptChars + arrived;
    FLastChunk = arrived < kSlideChars;
    return kSlideChars;
}

void ChunkReader::reportPosition() const
{
    if (!FProgress)
        return;
    FProgress->setTextValue(double(FBufStart - 1));
    FProgress->processEvents();
}

void ChunkReader::reportEnd() const
{
    if (!FProgress)
        return;
    FProgress->setTextValue(FProgressMax);
    FProgress->processEvents();
}

int ChunkReader::fill(int at, int count)
{
    // Taken before the read moves it: the step back over an odd byte and the blanking of the UTF-8
    // mark both need the offset where this block began.
    const qint64 firstByte = FFile.pos();
    const qint64 wanted = FUnicode ? 2 * qint64(count) : count;
    const qint64 got = FFile.read(FRaw.data(), wanted);
    if (got < 0)
        throw FileError::cannot(QStringLiteral("read"), FFileName, FFile.errorString());
    if (!FUnicode) {
        widenBytes(FRaw.constData(), int(got), at, firstByte);
        return int(got);
    }
    // An odd byte can only be the file's last; it is left unread.
    const int chars = int(got / 2);
    // With 7 bytes read, 3 characters are used and the position returns to the block's start plus
    // 6.
    if (got % 2 != 0 && !FFile.seek(firstByte + 2 * qint64(chars)))
        throw FileError::cannot(QStringLiteral("read"), FFileName, FFile.errorString());
    copyUtf16(FRaw.constData(), chars, at);
    return chars;
}

void ChunkReader::widenBytes(const char *bytes, int count, int at, qint64 firstByteOffset)
{
    QChar *target = FBuf.data() + at;
    int i = 0;
#ifdef __SSE2__
    // Every byte of a file passes here: sixteen at a time, widened by interleaving with
    // zeros.
    char16_t *units = reinterpret_cast<char16_t *>(target);
    const __m128i zero = _mm_setzero_si128();
    // `i` carries on into the plain loop below: of 40 bytes, 32 are widened here and 8 there.
    // Interleaving puts the zero second, which is the high byte on this little-endian platform.
    for (; i + 16 <= count; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(units + i), _mm_unpacklo_epi8(sixteen, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(units + i + 8), _mm_unpackhi_epi8(sixteen, zero));
    }
#endif
    // Without the unsigned cast a byte such as 0xE9 could be sign-extended instead of becoming
    // U+00E9.
    for (; i < count; ++i)
        target[i] = QChar(static_cast<unsigned char>(bytes[i]));
    // The UTF-8 byte-order mark occupies file bytes 0..2.
    for (qint64 offset = firstByteOffset; FUtf8Bom && offset < 3 && offset - firstByteOffset < count; ++offset)
        target[offset - firstByteOffset] = QLatin1Char('\r');
}

void ChunkReader::copyUtf16(const char *bytes, int count, int at)
{
    QChar *target = FBuf.data() + at;
    // The plain copy is right only when file and machine are both little-endian; other
    // combinations are assembled below by value, whatever the machine's order.
    if (!FBigEndian && QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(static_cast<void *>(target), bytes, size_t(count) * sizeof(QChar));
        return;
    }
    const auto byte = [bytes](int i) { return char16_t(static_cast<unsigned char>(bytes[i])); };
    for (int i = 0; i < count; ++i) {
        const char16_t low = FBigEndian ? byte(2 * i + 1) : byte(2 * i);
        const char16_t high = FBigEndian ? byte(2 * i) : byte(2 * i + 1);
        // Big-endian bytes 04 10 give low 0x10 and high 0x04, so 0x0410. The operands are promoted
        // to int, hence the cast back.
        target[i] = QChar(char16_t(low | (high << 8)));
    }
}
