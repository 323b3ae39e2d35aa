#include "core/results/corpus_context_reader.h"

#include "core/common/errors.h"
#include "core/common/eight_bit_text.h"
#include "core/common/native_file.h"
#include "core/results/token_line_context.h"
#include "core/search/file_name_cache.h"
#include "core/search/match.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 kUtf16UnitBytes = 2;
// Bytes read beyond each outer edge of an 8-bit span, so that a UTF-8 character cut
// there can be recognised.
constexpr qint64 kUtf8Lookaround = 3;

// Byte ranges of the three adjacent pieces, each [begin, end) counted from the file's
// first byte: before = [Begin, MatchBegin), match = [MatchBegin, MatchEnd),
// after = [MatchEnd, End).
struct PieceRanges {
    qint64 Begin, MatchBegin, MatchEnd, End;
};

// 8-bit offsets number the match's first and last byte from 1.
PieceRanges eightBitRanges(const TMatch &match, qint64 contentStart, qint64 fileSize,
                           const TContextWidths &widths)
{
    PieceRanges r{};
    // Bounded before the step to 0-based, so that no stored offset can overflow.
    r.MatchBegin = qBound(contentStart + 1, match.BeginOffest, fileSize + 1) - 1;
    r.MatchEnd = qBound(r.MatchBegin, match.EndOffset, fileSize);
    r.Begin = qMax(contentStart, r.MatchBegin - widths.EightBitBefore);
    r.End = qMin(fileSize, r.MatchEnd + widths.EightBitAfter);
    return r;
}

// UTF-16 offsets are 0-based byte offsets of the first byte of the match's first and
// last character.
PieceRanges utf16Ranges(const TMatch &match, qint64 contentStart, qint64 fileSize,
                        const TContextWidths &widths)
{
    PieceRanges r{};
    r.MatchBegin = qBound(contentStart, match.BeginOffest, fileSize);
    r.MatchEnd = qBound(r.MatchBegin, qMin(match.EndOffset, fileSize) + kUtf16UnitBytes, fileSize);
    r.Begin = qMax(contentStart, r.MatchBegin - widths.Utf16Before * kUtf16UnitBytes);
    r.End = qMin(fileSize, r.MatchEnd + widths.Utf16After * kUtf16UnitBytes);
    return r;
}

QString decodeUtf16(const char *bytes, qint64 byteCount, bool bigEndian)
{
    const qsizetype units = qsizetype(byteCount / kUtf16UnitBytes);
    QString text(units, Qt::Uninitialized);
    if (bigEndian)
        qFromBigEndian<char16_t>(bytes, units, text.data());
    else
        qFromLittleEndian<char16_t>(bytes, units, text.data());
    return text;
}

}  // namespace

struct TCorpusContextReader::OpenFile {
    QString path;
    QFile file;
    QString openError;         // set when the file could not be opened
    bool changed = false;      // no longer what was indexed
    qint64 size = 0;
    QByteArray head;           // the first bytes, for the byte-order mark
    TCorpusFormat format = TCorpusFormat::cfPlainText;

    QByteArray readRange(qint64 begin, qint64 end)
    {
        if (end <= begin)
            return QByteArray();
        if (!file.seek(begin))
            throw FileError::cannot(QStringLiteral("read"), path, file.errorString());
        QByteArray bytes = file.read(end - begin);
        if (bytes.size() != end - begin)
            throw FileError::cannot(QStringLiteral("read"), path, file.errorString());
        return bytes;
    }

    qint64 utf16ContentStart() const
    {
        return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ? kUtf16UnitBytes : 0;
    }
    bool bigEndian() const { return head.startsWith("\xFE\xFF"); }
    qint64 eightBitContentStart() const { return head.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

    TTokenLineFile tokenLineView()
    {
        const bool utf16 = utf16ContentStart() > 0;
        return {[this](qint64 begin, qint64 end) { return readRange(begin, end); }, size,
                utf16 ? utf16ContentStart() : eightBitContentStart(), utf16, bigEndian(), format};
    }

    // Whether the text the search found can still stand where the match says: the file
    // is of the match's kind (a UTF-16 file has its byte-order mark) and holds the
    // whole match after that mark. A file edited since it was indexed usually fails
    // this; its text at the offsets would be some other text.
    bool holds(const TMatch &match) const
    {
        if (match.EndOffset < match.BeginOffest)
            return false;
        // Compared without adding to the offsets: a damaged workspace may hold any value.
        if (match.isUnicode)
            return utf16ContentStart() > 0 && match.BeginOffest >= utf16ContentStart()
                   && match.EndOffset <= size - kUtf16UnitBytes;
        return utf16ContentStart() == 0 && match.BeginOffest > eightBitContentStart()
               && match.EndOffset <= size;
    }
};

TCorpusContextReader::TCorpusContextReader(FileNameLookup fileNameOf, ChangeCheck changedSinceIndexing)
    : FFileNameOf(std::move(fileNameOf)),
      FChangedSinceIndexing(changedSinceIndexing ? std::move(changedSinceIndexing)
                                                 : ChangeCheck(CachedFileChangedSinceIndexing))
{
}

TCorpusContextReader::~TCorpusContextReader() = default;

TCorpusContextReader::OpenFile &TCorpusContextReader::fileOf(int fileNameIndex)
{
    std::unique_ptr<OpenFile> &slot = FFiles[fileNameIndex];
    if (!slot) {
        slot = std::make_unique<OpenFile>();
        slot->path = FFileNameOf(fileNameIndex);
        slot->format = corpusFileFormat(slot->path);
        slot->openError = OpenNativeFile(slot->file, slot->path, QIODevice::ReadOnly);
        if (slot->openError.isEmpty()) {
            slot->size = slot->file.size();
            slot->head = slot->readRange(0, qMin<qint64>(3, slot->size));
            slot->changed = FChangedSinceIndexing(slot->path);
        }
    }
    if (!slot->openError.isEmpty())
        throw FileError::cannot(QStringLiteral("open"), slot->path, slot->openError);
    return *slot;
}

TContextPieces TCorpusContextReader::Read(const TMatch &match, const TContextWidths &widths)
{
    OpenFile &file = fileOf(match.FileNameIndex);
    if (file.changed || !file.holds(match))
        throw FileError::cannot(QStringLiteral("read"), file.path, kChangedSinceIndexed);
    if (isTokenPerLine(file.format))
        return ReadTokenLineContext(file.tokenLineView(), match, widths);
    if (match.isUnicode) {
        const PieceRanges r = utf16Ranges(match, file.utf16ContentStart(), file.size, widths);
        const QByteArray bytes = file.readRange(r.Begin, r.End);
        const char *at = bytes.constData();
        const bool bigEndian = file.bigEndian();
        return {decodeUtf16(at, r.MatchBegin - r.Begin, bigEndian),
                decodeUtf16(at + (r.MatchBegin - r.Begin), r.MatchEnd - r.MatchBegin, bigEndian),
                decodeUtf16(at + (r.MatchEnd - r.Begin), r.End - r.MatchEnd, bigEndian)};
    }
    const qint64 contentStart = file.eightBitContentStart();
    const PieceRanges r = eightBitRanges(match, contentStart, file.size, widths);
    const qint64 windowBegin = qMax(contentStart, r.Begin - kUtf8Lookaround);
    const QByteArray window = file.readRange(windowBegin, qMin(file.size, r.End + kUtf8Lookaround));
    const QStringList pieces = decodeEightBitPieces(
        window, {r.Begin - windowBegin, r.MatchBegin - windowBegin, r.MatchEnd - windowBegin,
                 r.End - windowBegin});
    return {pieces.at(0), pieces.at(1), pieces.at(2)};
}
