#include "core/results/token_line_context.h"

#include "core/indexing/text_decoding.h"
#include "core/indexing/token_line_format.h"
#include "core/search/match.h"

#include <QStringList>
#include <QtEndian>

namespace {

// Units of the file read on each side of the match at first (bytes of an 8-bit file,
// 16-bit units of a UTF-16 file), and the most: a long run of tags or comments beside
// a match is passed over, a file without words beside it is not read whole.
constexpr qint64 kFirstReach = 1024;
constexpr qint64 kMostReach = qint64(1) << 20;
constexpr int kReachGrowth = 4;

// The words of the lines read, sorted by where they stand against the match.
struct ContextWords {
    QStringList before;
    QStringList match;
    QStringList after;
};

// Where the match and the file's text lie, in units counted from the first unit after
// the byte-order mark.
struct UnitRange {
    qint64 first = 0;  // the match's first unit
    qint64 last = 0;   // the first unit of its last character
    qint64 total = 0;  // units in the file
};

class ContextLines {
public:
    ContextLines(const TTokenLineFile &file, const TMatch &match)
        : FFile(file), FUnitBytes(file.utf16 ? 2 : 1), FColumns(tokenColumns(file.format, 1))
    {
        const qint64 firstByte = file.utf16 ? match.BeginOffest : match.BeginOffest - 1;
        const qint64 lastByte = file.utf16 ? match.EndOffset : match.EndOffset - 1;
        FRange = {unitOf(firstByte), unitOf(lastByte), (file.size - file.contentStart) / FUnitBytes};
    }

    // The words of the lines that lie wholly within `reach` units of the match.
    ContextWords read(qint64 reach, bool &reachedStart, bool &reachedEnd) const
    {
        const qint64 begin = qMax<qint64>(0, FRange.first - reach);
        const qint64 end = qMin(FRange.total, FRange.last + 1 + reach);
        reachedStart = begin == 0;
        reachedEnd = end == FRange.total;
        // One unit more in front: a line that begins right at `begin` follows a line feed.
        const qint64 readBegin = reachedStart ? 0 : begin - 1;
        const QString text = textOf(FFile.readRange(byteOf(readBegin), byteOf(end)));
        ContextWords words;
        qsizetype at = 0;
        if (!reachedStart) {
            const qsizetype feed = text.indexOf(u'\n');
            at = feed < 0 ? text.size() : feed + 1;
        }
        while (at < text.size()) {
            qsizetype feed = text.indexOf(u'\n', at);
            if (feed < 0 && !reachedEnd)
                break;  // the line goes on beyond what was read
            if (feed < 0)
                feed = text.size();
            addWord(QStringView(text).sliced(at, feed - at), readBegin + at, words);
            at = feed + 1;
        }
        return words;
    }

private:
    qint64 unitOf(qint64 byte) const { return (byte - FFile.contentStart) / FUnitBytes; }
    qint64 byteOf(qint64 unit) const { return FFile.contentStart + unit * FUnitBytes; }

    // The text in the form the index was built from: 8-bit files one character per byte.
    QString textOf(const QByteArray &bytes) const
    {
        if (!FFile.utf16)
            return QString::fromLatin1(bytes);
        const qsizetype units = bytes.size() / 2;
        QString text(units, Qt::Uninitialized);
        if (FFile.bigEndian)
            qFromBigEndian<char16_t>(bytes.constData(), units, text.data());
        else
            qFromLittleEndian<char16_t>(bytes.constData(), units, text.data());
        return text;
    }

    void addWord(QStringView line, qint64 lineUnit, ContextWords &words) const
    {
        const TTokenLine token = readTokenLine(line, FFile.format, FColumns);
        if (token.kind != TTokenLineKind::tlkToken)
            return;
        QStringView scanned = token.word.in(line);
        const qint64 unit = lineUnit + token.word.at;
        // A word longer than the indexer's buffer was indexed as far as it read it,
        // and its match ends there.
        if (unit >= FRange.first && unit <= FRange.last && unit + scanned.size() - 1 > FRange.last)
            scanned.truncate(FRange.last - unit + 1);
        QString word = FFile.utf16 ? scanned.toString() : decodeEightBitText(scanned);
        if (FFile.format == TCorpusFormat::cfVertical)
            word = unescapedAttribute(word);  // as the index holds it
        if (unit < FRange.first)
            words.before.append(word);
        else if (unit <= FRange.last)
            words.match.append(word);
        else
            words.after.append(word);
    }

    const TTokenLineFile &FFile;
    const qint64 FUnitBytes;
    const TTokenColumns FColumns;
    UnitRange FRange;
};

// The last `width` characters of `text`, a surrogate pair never cut.
QString lastCharacters(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    QString result = text.right(width);
    if (!result.isEmpty() && result.front().isLowSurrogate())
        result.remove(0, 1);
    return result;
}

QString firstCharacters(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    QString result = text.left(width);
    if (!result.isEmpty() && result.back().isHighSurrogate())
        result.chop(1);
    return result;
}

} // namespace

TContextPieces ReadTokenLineContext(const TTokenLineFile &file, const TMatch &match, const TContextWidths &widths)
{
    const int widthBefore = file.utf16 ? widths.Utf16Before : widths.EightBitBefore;
    const int widthAfter = file.utf16 ? widths.Utf16After : widths.EightBitAfter;
    const ContextLines lines(file, match);
    QString before;
    QString after;
    ContextWords words;
    for (qint64 reach = kFirstReach;; reach *= kReachGrowth) {
        bool reachedStart = false;
        bool reachedEnd = false;
        words = lines.read(reach, reachedStart, reachedEnd);
        before = words.before.isEmpty() ? QString() : words.before.join(u' ') + u' ';
        after = words.after.isEmpty() ? QString() : u' ' + words.after.join(u' ');
        const bool enoughBefore = reachedStart || before.size() >= widthBefore;
        const bool enoughAfter = reachedEnd || after.size() >= widthAfter;
        const bool complete = enoughBefore && enoughAfter && !words.match.isEmpty();
        if (complete || (reachedStart && reachedEnd) || reach >= kMostReach)
            break;
    }
    return {lastCharacters(before, widthBefore), words.match.join(u' '), firstCharacters(after, widthAfter)};
}
