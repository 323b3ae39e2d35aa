#pragma once
// ChunkReader: reads a plain-text corpus file in chunks for the one-pass scanner.
// It holds at most 10,240 characters; when the scan passes buffer position 9,728 the
// buffer slides: the last 1,024 characters move to the front and up to 9,216 more are
// read. So at least 512 characters behind and (until the end of the file nears) 512
// ahead of the scan position are always buffered.
//
// Encodings: a file beginning with FF FE is UTF-16 little-endian, FE FF big-endian
// (positions in 16-bit units after the mark; an odd last byte is ignored). Any other
// file is 8-bit and read one character per byte (character code = byte value, see
// text_decoding.h), so positions are byte numbers plus one. A UTF-8 byte-order mark
// reads as three carriage returns, which end words and are never indexed.
//
// Buffer positions are 1-based; buffer position b stands at file position
// bufStartPosition() - 1 + b. Errors of the file throw FileError naming it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

class ProgressSink;

class ChunkReader {
public:
    static constexpr int kBufferChars = 10240;
    static constexpr int kKeptChars = 1024;
    static constexpr int kSlideChars = kBufferChars - kKeptChars;
    static constexpr int kSlideAfter = 9728;

    // Opens the file and detects its encoding. `progress` may be null.
    ChunkReader(const QString &fileName, ProgressSink *progress);

    bool isUnicode() const { return FUnicode; }
    // Characters in the file (after a UTF-16 byte-order mark).
    qint64 fileLength() const { return FUnicode ? (FFile.size() - 2) / 2 : FFile.size(); }
    bool isBigEndian() const { return FBigEndian; }

    // Starts reading at character position `start` (counted from 0), or at the
    // beginning for -1; fills the buffer.
    void init(qint64 start);
    // Slides the buffer forward (see above) unless it holds the end of the file.
    // Returns the number of positions buffer contents moved back: 0 or 9,216.
    int slide();
    bool lastChunk() const { return FLastChunk; }
    void reportPosition() const;
    void reportEnd() const;

    QStringView text() const { return QStringView(FBuf.constData(), FLength); }
    int length() const { return FLength; }
    QChar at(int pos) const { return FBuf.constData()[pos - 1]; }
    qint64 bufStartPosition() const { return FBufStart; }
    qint64 filePosition(qint64 bufPos) const { return FBufStart - 1 + bufPos; }

private:
    // Reads up to `count` characters into buffer positions from `at` (0-based);
    // returns how many arrived.
    int fill(int at, int count);
    void widenBytes(const char *bytes, int count, int at, qint64 firstByteOffset);
    void copyUtf16(const char *bytes, int count, int at);

    QString FFileName;
    QFile FFile;
    ProgressSink *FProgress = nullptr;
    bool FUnicode = false;
    bool FBigEndian = false;
    bool FUtf8Bom = false;
    QString FBuf;
    QByteArray FRaw;  // bytes of one read before conversion
    int FLength = 0;
    bool FLastChunk = false;
    qint64 FBufStart = 1;
    double FProgressMax = 0;
};
