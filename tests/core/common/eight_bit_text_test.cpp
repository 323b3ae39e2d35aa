#include "core/common/eight_bit_text.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(EightBitText, ValidUtf8IsReadAsUtf8)
{
    EXPECT_EQ(decodeEightBitText("\xC3\x84pfel"), QStringLiteral("Äpfel"));
}

TEST(EightBitText, OnlyStrictUtf8IsValid)
{
    const std::pair<const char *, QByteArray> invalid[] = {
        {"overlong", "\xC0\x80"},
        {"surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"truncated", "\xE2\x82"},
        {"lone continuation", "\x93"},
    };
    for (const auto &[name, bytes] : invalid)
        EXPECT_FALSE(isValidUtf8(bytes)) << name;
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC"));
}

TEST(EightBitText, OtherBytesAreWindows1252)
{
    // 0x93/0x94 are curly quotes, 0x80 the euro sign, 0xC4 A with diaeresis.
    EXPECT_EQ(decodeEightBitText("\x93\xC4pfel\x94 \x80"), QStringLiteral("“Äpfel” €"));
    // The codes that Windows-1252 leaves open stay the control of the same value.
    EXPECT_EQ(decodeWindows1252("\x81\x9D"), QStringLiteral("\u0081\u009D"));
}

TEST(EightBitText, CodePointAtAPosition)
{
    const struct {
        const char *name;
        QByteArray bytes;
        qsizetype index;
        char32_t expected;
    } cases[] = {
        {"ascii", "a\xE2\x82\xAC", 0, U'a'},
        {"utf-8 sequence", "a\xE2\x82\xAC", 1, U'\u20AC'},
        {"four-byte sequence", "\xF0\x9F\x98\x80", 0, U'\U0001F600'},
        {"continuation byte alone is Windows-1252", "a\xE2\x82\xAC", 2, U'\u201A'},
        {"sequence cut by the end", "\xE2\x82", 0, U'\u00E2'},
        {"overlong form", "\xC0\x80", 0, U'\u00C0'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(eightBitCodePointAt(c.bytes, c.index), c.expected) << c.name;
}

// The scratch string is reused: a shorter text after a longer one leaves nothing
// of the longer one behind, whichever way either is decoded.
TEST(EightBitText, DecodingIntoAReusedString)
{
    QString out;
    decodeEightBitText("\xC3\x84pfel und Birnen", out);
    EXPECT_EQ(out, QStringLiteral("Äpfel und Birnen"));
    decodeEightBitText("\x93x\x94", out);
    EXPECT_EQ(out, QStringLiteral("“x”"));
    decodeEightBitText("\xF0\x9F\x98\x80", out);
    EXPECT_EQ(out, QString::fromUtf16(u"\U0001F600"));
}

// Pieces are text[bounds[i], bounds[i+1]); the bytes outside the outer bounds are the
// file around them.
struct PiecesCase {
    const char *name;
    QByteArray text;
    QList<qsizetype> bounds;
    QStringList expected;
};

TEST(EightBitText, PiecesCutOutOfAFile)
{
    const PiecesCase cases[] = {
        {"ascii", "xab cd ef", {1, 3, 6, 9}, {"ab", " cd", " ef"}},
        {"utf-8 inside", "a\xC3\xA4 b \xC3\xB6", {0, 3, 6, 8}, {"aä", " b ", "ö"}},
        // The before piece starts inside "ä" (C3 | A4): the half is left out.
        {"utf-8 cut at the start", "\xC3\xA4x b", {1, 3, 5}, {"x", " b"}},
        // The after piece ends inside "€" (E2 82 | AC): the half is left out.
        {"utf-8 cut at the end", "x b\xE2\x82\xAC", {0, 1, 5}, {"x", " b"}},
        // A cut piece whose surroundings show it is not UTF-8 at all: Windows-1252,
        // every byte kept.
        {"lone continuation byte", "a\x93x\x94", {1, 2, 4}, {"\u201C", "x\u201D"}},
        {"one bad byte decides for all pieces", "\xC3\xA4|\xE9", {0, 2, 3, 4},
         {"\u00C3\u00A4", "|", "\u00E9"}},
        // The file ends inside the last character: not valid UTF-8.
        {"truncated at end of file", "ab\xE2\x82", {0, 2, 4}, {"ab", "\u00E2\u201A"}},
    };
    for (const PiecesCase &c : cases)
        EXPECT_EQ(decodeEightBitPieces(c.text, c.bounds), c.expected) << c.name;
}

}  // namespace
