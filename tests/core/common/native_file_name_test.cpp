/*
 * Checks the mapping between the raw bytes of a file name and the string the program keeps for it.
 * One table drives decoding, encoding back and the display form, so a row fails if any direction
 * loses a byte. Two further tests hold the limits: valid UTF-8 decodes as Qt does it, and a true
 * surrogate pair is not read as an escape.
 */
#include "core/common/native_file_name.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}

struct NameCase {
    const char *what;
    QByteArray native;
    // An invalid byte is kept as 0xDC00 plus its value, so E9 becomes DCE9.
    QString name; // the program's form
    QString shown; // DisplayFileName
};

const QString R = QString(QChar(0xFFFD));

const NameCase kNames[] = {
    { "ASCII", "a/b.txt", "a/b.txt", "a/b.txt" },
    { "valid UTF-8 of two, three and four bytes", "caf\xC3\xA9 \xE2\x80\x9C\xF0\x9F\x98\x80",
        QStringLiteral("caf\u00E9 \u201C") + units({ 0xD83D, 0xDE00 }),
        QStringLiteral("caf\u00E9 \u201C") + units({ 0xD83D, 0xDE00 }) },
    { "a Latin-1 byte", "caf\xE9.txt", "caf" + units({ 0xDCE9 }) + ".txt", "caf" + R + ".txt" },
    { "a lone continuation byte", "a\x80z", "a" + units({ 0xDC80 }) + "z", "a" + R + "z" },
    { "a sequence cut short, then ASCII", "\xE2\x82x", units({ 0xDCE2, 0xDC82 }) + "x", R + R + "x" },
    { "a sequence cut short by the end", "ab\xF0\x9F\x98", "ab" + units({ 0xDCF0, 0xDC9F, 0xDC98 }),
        "ab" + R + R + R },
    { "an overlong slash", "\xC0\xAF", units({ 0xDCC0, 0xDCAF }), R + R },
    { "the bytes of an escape (a surrogate in UTF-8)", "\xED\xB3\xA9", units({ 0xDCED, 0xDCB3, 0xDCA9 }),
        R + R + R },
    { "past U+10FFFF", "\xF4\x90\x80\x80", units({ 0xDCF4, 0xDC90, 0xDC80, 0xDC80 }), R + R + R + R },
    { "a byte of FF after a four-byte character", "\xF0\x90\x80\x80\xFF", units({ 0xD800, 0xDC00, 0xDCFF }),
        units({ 0xD800, 0xDC00 }) + R },
};

} // namespace

TEST(NativeFileName, DecodesEachInvalidByteToItsEscapeAndBackExactly)
{
    for (const NameCase &row : kNames) {
        SCOPED_TRACE(row.what);
        const QString name = FileNameFromNative(row.native);
        EXPECT_EQ(name, row.name);
        EXPECT_EQ(NativeFileName(name), row.native);
        EXPECT_EQ(DisplayFileName(name), row.shown);
        // The display form has U+FFFD for each escape, so the two columns differ exactly in the
        // rows with an escaped byte.
        EXPECT_EQ(HasEscapedBytes(name), row.name != row.shown);
    }
}

// Valid names must stay what Qt makes of them, so nothing stored or compared changes.
TEST(NativeFileName, ValidUtf8IsWhatQtDecodes)
{
    const QByteArray valid = "/corp/\xC3\xA9t\xC3\xA9/\xE2\x80\x94 \xF0\x9F\x98\x80.txt";
    EXPECT_EQ(FileNameFromNative(valid), QString::fromUtf8(valid));
    EXPECT_EQ(NativeFileName(QString::fromUtf8(valid)), valid);
}

// A pair whose low half lies in the escape range is one character, not an escape.
TEST(NativeFileName, ASurrogatePairIsNeverTakenForAnEscape)
{
    // 0x10000 + 0 * 0x400 + 0x80 = 0x10080; alone, the low half DC80 would be the escape of byte
    // 80.
    const QString pair = units({ 0xD800, 0xDC80 }); // U+10080
    EXPECT_FALSE(HasEscapedBytes(pair));
    EXPECT_EQ(NativeFileName(pair), QByteArray("\xF0\x90\x82\x80"));
    EXPECT_EQ(DisplayFileName(pair), pair);
}
