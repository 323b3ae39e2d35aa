/*
 * Checks the writing of text files, byte for byte, and the splitting of text into lines. The
 * writing tests use a temporary folder that is removed when the test ends.
 */
#include "core/common/text_lines_file.h"

#include "core/common/errors.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Opened without the Text flag, so line ends reach the comparison unchanged. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(TextLinesFile, WritesUtf8WithMarkAndLineFeedAfterEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    writeTextLinesFile(path, {QStringLiteral("a\tb"), QStringLiteral("Äpfel"), QString()});
    // The literal is split after the mark because \xBF would otherwise take the following "a" as a
    // further hex digit. The empty last string still gives a line feed of its own.
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBF" "a\tb\n\xC3\x84pfel\n\n"));
}

TEST(TextLinesFile, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    writeTextLinesFile(path, {QStringLiteral("first"), QStringLiteral("second")});
    writeTextLinesFile(path, {QStringLiteral("x")});
    // The second text is shorter, so any rest of the first would show.
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBFx\n"));
}

TEST(TextLinesFile, UnwritablePathThrowsAndLeavesNothing)
{
    QTemporaryDir dir;
    // The folder "missing" is not created, so the file cannot be either.
    const QString path = dir.filePath(QStringLiteral("missing/out.txt"));
    try {
        writeTextLinesFile(path, {QStringLiteral("x")});
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("cannot create ") + path + ": "))
            << error.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextLinesFile, SplitsAtEveryKindOfLineBreak)
{
    struct Case {
        const char *name;
        QString text;
        QStringList lines;
    };
    // A break ends a line and does not open a new one, so "a\r\n" is one line and not two.
    const Case cases[] = {
        {"empty", QString(), {}},
        {"no break", QStringLiteral("a"), {QStringLiteral("a")}},
        {"crlf", QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"lone cr and lf", QStringLiteral("a\rb\nc"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"break at end", QStringLiteral("a\r\n"), {QStringLiteral("a")}},
        {"empty line kept", QStringLiteral("a\n\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"lf cr is two breaks", QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitTextLines(c.text), c.lines) << c.name;
}

}  // namespace
