// Reading the context of matches back from 8-bit and UTF-16 corpus files.
#include "core/results/corpus_context_reader.h"

#include "core/common/errors.h"
#include "core/results/corpus_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Letters a..z over and over, so that every slice is recognisable.
QByteArray letters(int size)
{
    // Byte i is 'a' + i % 26, so a slice shifted by one position never equals the expected one;
    // only a shift by a multiple of 26 would go unnoticed.
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

struct Slice {
    // An empty slice such as {0, 0} stands for a piece that must come back empty.
    int from, length;   // 0-based, in bytes or characters of the text
};

struct PiecesCase {
    const char *name;
    // Both ends are inclusive. The 8-bit table gives 1-based byte numbers, the UTF-16 table
    // 0-based characters after the mark, so the same numbers mean different places in the two
    // tests.
    qint64 first, last;   // the match
    Slice before, match, after;
};

TEST(CorpusContextReader, EightBitPiecesAtBothEndsOfTheFile)
{
    // 120 bytes; offsets are 1-based byte numbers.
    const PiecesCase cases[] = {
        {"match at the first byte", 1, 3, {0, 0}, {0, 3}, {3, 50}},
        {"begins at 51: exactly 50 bytes before", 51, 55, {0, 50}, {50, 5}, {55, 50}},
        {"begins at 52", 52, 52, {1, 50}, {51, 1}, {52, 50}},
        {"exactly 50 bytes after", 60, 70, {9, 50}, {59, 11}, {70, 50}},
        {"ends 10 bytes before the end", 108, 110, {57, 50}, {107, 3}, {110, 10}},
        {"ends at the last byte", 118, 120, {67, 50}, {117, 3}, {120, 0}},
    };
    CorpusFiles files;
    const QByteArray content = letters(120);
    const int file = files.add(content);
    TCorpusContextReader reader(files.lookup());
    for (const PiecesCase &c : cases) {
        // The 1-based match 51..55 covers 0-based bytes 50..54, so the 50 bytes before it are
        // 0..49 and the text after starts at 55. Near the end the piece is cut short: after byte
        // 110 of 120 only 10 remain.
        const TContextPieces pieces = reader.Read(eightBitMatch(file, c.first, c.last), kConcordanceContext);
        EXPECT_EQ(pieces.Before, QString::fromLatin1(content.mid(c.before.from, c.before.length))) << c.name;
        EXPECT_EQ(pieces.Match, QString::fromLatin1(content.mid(c.match.from, c.match.length))) << c.name;
        EXPECT_EQ(pieces.After, QString::fromLatin1(content.mid(c.after.from, c.after.length))) << c.name;
    }
}

TEST(CorpusContextReader, Utf16PiecesAtBothEndsOfTheFileInBothByteOrders)
{
    // 130 characters after the byte-order mark; the slices count characters.
    const PiecesCase cases[] = {
        {"first character: nothing before, not even the mark", 0, 2, {0, 0}, {0, 3}, {3, 50}},
        {"50th character: 49 before", 49, 49, {0, 49}, {49, 1}, {50, 50}},
        {"51st character: 50 before", 50, 52, {0, 50}, {50, 3}, {53, 50}},
        {"far inside", 70, 71, {20, 50}, {70, 2}, {72, 50}},
        {"ten characters after", 117, 119, {67, 50}, {117, 3}, {120, 10}},
        {"ends at the last character", 127, 129, {77, 50}, {127, 3}, {130, 0}},
    };
    // Every q becomes a Cyrillic letter whose high byte is not zero, so a reader that dropped the
    // high byte or decoded single bytes would give different text.
    const QString content = QString::fromLatin1(letters(130)).replace(u'q', u'\u0434');
    for (const bool bigEndian : {false, true}) {
        CorpusFiles files;
        const int file = files.add(utf16Bytes(content, bigEndian));
        TCorpusContextReader reader(files.lookup());
        for (const PiecesCase &c : cases) {
            // Character n lies at byte offset 2 + 2 * n, and the end offset is where the last
            // character begins, not where it ends. Characters 0..2 therefore become offsets 2 and
            // 6, and the reader must still take both bytes at 6 and 7.
            const TContextPieces pieces = reader.Read(utf16Match(file, c.first, c.last), kConcordanceContext);
            const std::string row = std::string(c.name) + (bigEndian ? " (FE FF)" : " (FF FE)");
            EXPECT_EQ(pieces.Before, content.mid(c.before.from, c.before.length)) << row;
            EXPECT_EQ(pieces.Match, content.mid(c.match.from, c.match.length)) << row;
            EXPECT_EQ(pieces.After, content.mid(c.after.from, c.after.length)) << row;
        }
    }
}

TEST(CorpusContextReader, EightBitTextIsUtf8WhenValidElseWindows1252)
{
    CorpusFiles files;
    const int utf8 = files.add("\xEF\xBB\xBF" "gr\xC3\xBC\xC3\x9F dich");          // mark, "grüß dich"
    // The byte FC cannot occur in valid UTF-8, so this file must be read as Windows-1252, where 93
    // and 94 are curly quotes. The literal is split before "da" because d and a are hex digits and
    // would otherwise be taken into the \x93 escape.
    const int ansi = files.add("gr\xFC\xDF dich \x93" "da\x94");                  // "grüß dich “da”"
    TCorpusContextReader reader(files.lookup());

    // Offsets count bytes of the file, mark included: the mark takes 1..3, "gr" 4..5, the two
    // umlaut letters two bytes each up to 9 and the space 10, so "dich" is 11..14. In the
    // Windows-1252 file the same word is at 6..9.
    const TContextPieces fromUtf8 = reader.Read(eightBitMatch(utf8, 11, 14), kConcordanceContext);
    EXPECT_EQ(fromUtf8.Before, QStringLiteral("grüß "));   // the mark is not part of it
    EXPECT_EQ(fromUtf8.Match, QStringLiteral("dich"));

    const TContextPieces fromAnsi = reader.Read(eightBitMatch(ansi, 6, 9), kConcordanceContext);
    EXPECT_EQ(fromAnsi.Before, QStringLiteral("grüß "));
    EXPECT_EQ(fromAnsi.After, QStringLiteral(" “da”"));
}

TEST(CorpusContextReader, Utf8CharacterCutByTheContextEdgeIsLeftOut)
{
    // "ä" (bytes 2 and 3) stands where the 50-byte window begins at byte 3: its second
    // byte is inside.
    const QByteArray content = "x\xC3\xA4" + letters(48) + " hit";
    CorpusFiles files;
    const int file = files.add(content);
    TCorpusContextReader reader(files.lookup());
    // The letters fill bytes 4..51, the space is 52 and "hit" is 53..55. The window 3..52 thus
    // holds one stray byte, 48 letters and a space: 50 bytes but only 49 characters. The stray
    // byte must neither appear as a character nor make the whole piece count as invalid UTF-8.
    const TContextPieces pieces = reader.Read(eightBitMatch(file, 53, 55), kConcordanceContext);
    EXPECT_EQ(pieces.Before, QString::fromLatin1(letters(48) + " "));
    EXPECT_EQ(pieces.Match, QStringLiteral("hit"));
}

TEST(CorpusContextReader, KeepsOneOpenStreamPerFile)
{
    CorpusFiles files;
    const int file = files.add("one two three");
    TCorpusContextReader reader(files.lookup());
    EXPECT_EQ(reader.Read(eightBitMatch(file, 1, 3), kConcordanceContext).Match, QStringLiteral("one"));
    // The stream opened for the first match serves the next ones: removing the file's
    // name does not stop them (a reader that reopened per match would fail here).
    ASSERT_TRUE(QFile::remove(files.path(file)));
    // This relies on Unix-like behaviour, where an open file stays readable after its name is
    // removed.
    EXPECT_EQ(reader.Read(eightBitMatch(file, 9, 13), kConcordanceContext).Match, QStringLiteral("three"));
}

TEST(CorpusContextReader, FileThatCannotBeOpenedThrows)
{
    CorpusFiles files;
    const int missing = files.addMissing();
    // Making the reader stands outside the try block, so it must succeed even for a missing file;
    // the error is expected from Read.
    TCorpusContextReader reader(files.lookup());
    try {
        reader.Read(eightBitMatch(missing, 1, 2), kConcordanceContext);
        FAIL() << "no error";
    } catch (const FileError &error) {
        // Only the start of the message is compared, because the reason after the colon comes from
        // the system.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("cannot open ") + files.path(missing) + ": "))
            << error.message().toStdString();
    }
}

TEST(CorpusContextReader, FileThatNoLongerHoldsTheMatchThrowsNamingIt)
{
    CorpusFiles files;
    const int shortFile = files.add("short");
    const int utf16File = files.add(utf16Bytes(QStringLiteral("now UTF-16"), false));
    const int markedFile = files.add("\xEF\xBB\xBF" "one two");
    struct Case {
        const char *name;
        TMatch match;
    };
    // Some rows fail by a single unit: "short" has 5 bytes, so 4..6 begins inside it and ends one
    // byte too far. Others have offsets that exist in the file but the wrong encoding: bytes 3..4
    // are present in the UTF-16 file, yet its mark contradicts an 8-bit match.
    const Case cases[] = {
        {"8-bit match past the end", eightBitMatch(shortFile, 40, 45)},
        {"8-bit match reaching past the end", eightBitMatch(shortFile, 4, 6)},
        {"UTF-16 match past the end", utf16Match(utf16File, 8, 12)},
        {"UTF-16 match in a file that is no longer UTF-16", utf16Match(shortFile, 0, 1)},
        {"8-bit match in a file that is now UTF-16", eightBitMatch(utf16File, 3, 4)},
        {"8-bit match inside a byte-order mark the file did not have", eightBitMatch(markedFile, 1, 3)},
        {"match ending before it begins", eightBitMatch(shortFile, 3, 2)},
    };
    // One reader serves all rows and the checks after them, so a failed read must leave it able to
    // read the same files again.
    TCorpusContextReader reader(files.lookup());
    for (const Case &c : cases) {
        try {
            reader.Read(c.match, kConcordanceContext);
            // ADD_FAILURE records the failure and goes on, so the other rows still run; FAIL would
            // leave the test here.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("cannot read ") + files.path(c.match.FileNameIndex)
                                           + QStringLiteral(": it has changed since it was indexed"))
                << c.name;
        }
    }
    // The last byte and the last character still fit.
    EXPECT_EQ(reader.Read(eightBitMatch(shortFile, 1, 5), kConcordanceContext).Match,
              QStringLiteral("short"));
    // The text has 10 characters, so 9 is the last one. Its offset is 2 + 2 * 9 = 20, and its two
    // bytes end exactly at the file's 22.
    EXPECT_EQ(reader.Read(utf16Match(utf16File, 4, 9), kConcordanceContext).Match, QStringLiteral("UTF-16"));
    // Bytes 1..3 are the mark, so the first word starts at byte 4.
    EXPECT_EQ(reader.Read(eightBitMatch(markedFile, 4, 6), kConcordanceContext).Match, QStringLiteral("one"));
}

// Regression: the extreme offsets a damaged workspace can hold overflowed when made
// 0-based or stepped past the last character. Such a match gives text of its file or
// the file's error, nothing else.
TEST(CorpusContextReader, ExtremeOffsetsStayInsideTheFile)
{
    CorpusFiles files;
    const int eightBit = files.add("short text");
    const int utf16 = files.add(utf16Bytes(QStringLiteral("short text"), false));
    const qint64 lowest = std::numeric_limits<qint64>::min(), highest = std::numeric_limits<qint64>::max();
    // The pairs cover the widest range, its reverse, and both ends at the same extreme.
    const std::pair<qint64, qint64> offsets[] = {{lowest, highest}, {highest, lowest}, {lowest, lowest},
                                                 {highest, highest}};
    TCorpusContextReader reader(files.lookup());
    for (const auto &[begin, end] : offsets) {
        for (const bool unicode : {false, true}) {
            // The offsets go in raw and the flag is set by hand, because utf16Match would compute
            // 2 + 2 * first and overflow inside the test itself.
            TMatch match = eightBitMatch(unicode ? utf16 : eightBit, begin, end);
            match.isUnicode = unicode;
            try {
                const TContextPieces pieces = reader.Read(match, kPreviewContext);
                // The joined pieces must be one unbroken stretch of the file's text; empty pieces
                // pass as well. A FileError is equally accepted, while another exception type
                // fails the test.
                EXPECT_TRUE(QStringLiteral("short text").contains(pieces.Before + pieces.Match + pieces.After))
                    << begin << ".." << end << (unicode ? " UTF-16" : " 8-bit");
            } catch (const FileError &) {
            }
        }
    }
}

}  // namespace
